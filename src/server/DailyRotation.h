#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/DailyDeal.h"

// The committed rotation of daily deals (assets/daily/rotation.txt): '#' lines are notes,
// every other line is "<level number> <level seed>". The day D's deal is entry
// (days from 2027-01-01 to D) mod N, wrapping before that date too.
class DailyRotation {
public:
    struct Read;
    static Read FromFile(const std::string& path);
    static Read FromText(const std::string& text);

    // Nothing for a date that is not a day.
    std::optional<DailyDeal> DealFor(const std::string& date) const;

private:
    std::vector<std::pair<int, uint32_t>> _entries;
};

struct DailyRotation::Read {
    std::optional<DailyRotation> rotation;
    std::string fault;
};
