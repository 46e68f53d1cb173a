#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Calendar days as whole numbers (days since 1970-01-01), so that "the next day", "a day
// missed" and "a clock set back" are plain comparisons, and the daily's dates as text.
class DailyDate {
public:
    DailyDate() = delete;

    // The first day of the rotation: the daily of this date is the rotation's first entry.
    static constexpr std::string_view kRotationStart = "2027-01-01";

    static int32_t DayOf(int year, int month, int day);
    // "YYYY-MM-DD" of a real calendar day (years 1970 to 9999), else nothing.
    static std::optional<int32_t> Parse(std::string_view text);
    static std::string Text(int32_t day);
    // The player's own calendar day now (the local time zone).
    static int32_t LocalToday();
    // The calendar day now in UTC: a server's day, the same wherever its players are.
    static int32_t UtcToday();
    static int32_t RotationStart();
};
