#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "daily/DailyDeal.h"

namespace engine {
class TextResources;
}  // namespace engine

// The committed list of deals the daily walks through, one a day from
// DailyDate::kRotationStart, starting over at its end (and, for a date before the start,
// counted back from its end). Lines starting with '#' are comments; every other line is
// "<level number> <level seed>".
class DailyRotation {
public:
    static constexpr const char* kResource = "daily/rotation";  // assets/daily/rotation.txt
    static constexpr const char* kFileName = "daily/rotation.txt";

    struct Entry {
        int level = 1;
        uint32_t levelSeed = 0;
        bool operator==(const Entry&) const = default;
    };

    struct Read;
    // `levels`: how many levels the campaign has (an entry past them is a fault); 0: any.
    static Read Parse(std::string_view text, const std::string& fileName, int levels = 0);
    static Read Load(engine::TextResources& text, int levels);

    explicit DailyRotation(std::vector<Entry> entries) : _entries(std::move(entries)) {}
    const std::vector<Entry>& Entries() const { return _entries; }
    size_t IndexFor(int32_t day) const;
    DailyDeal DealFor(int32_t day) const;

private:
    std::vector<Entry> _entries;
};

struct DailyRotation::Read {
    std::optional<DailyRotation> rotation;
    std::string fault;  // names the file and the line
};
