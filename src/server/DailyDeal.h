#pragma once
#include <cstdint>
#include <string>

// The deal every player of one day plays: the day (YYYY-MM-DD), the campaign's level and the
// seed its rows are dealt from.
struct DailyDeal {
    std::string date;
    int level = 0;
    uint32_t levelSeed = 0;
};
