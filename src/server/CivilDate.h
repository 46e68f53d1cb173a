#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Days written YYYY-MM-DD on the proleptic Gregorian calendar, counted from 2027-01-01 (day
// 0), the first day of the daily deal's rotation.
class CivilDate {
public:
    CivilDate() = delete;
    // Nothing for a text that is not a real day in that form (2027-02-30, 27-1-1).
    static std::optional<int64_t> DayNumber(std::string_view date);
    static std::string FromDayNumber(int64_t day);
    // The day it is now in UTC, the server's day.
    static std::string TodayUtc();
};
