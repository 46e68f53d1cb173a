#pragma once
#include <cstdint>
#include <string>

class DailyRecords;

// The menu's Daily control says where today's daily stands: open, won or lost (with its
// words), or, with the clock behind the last day counted, that it would not count.
class DailyMenuLine {
public:
    DailyMenuLine() = delete;
    static constexpr const char* kOpen = "Daily: not played yet";
    static constexpr const char* kBehind = "Daily: practice (clock behind)";
    static std::string For(const DailyRecords& records, int32_t today);
};
