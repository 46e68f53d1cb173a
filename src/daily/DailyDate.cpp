/*
 * Converts between calendar dates and day numbers counted from 1970-01-01. DaysFromCivil and
 * CivilFromDays are inverses, and the public functions are built on them: Parse runs both to
 * refuse dates that do not exist, Text writes a number as a date, and the two today functions turn
 * the system clock into a number.
 */
#include "daily/DailyDate.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace {

// The count of days before a date in the proleptic Gregorian calendar, with years taken
// to start in March so that the leap day ends a year.
int32_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    // Integer division rounds toward zero, so negative years are shifted by 399 to round down
    // instead.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // January is month 10 counted from March as 0. For 2027-01-01 this gives day 306 of 2026, then
    // day 9802 of era 5, and so 730485 + 9802 - 719468 = 20819.
    const int dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int32_t z) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on an era's final day,
    // 146096, which would otherwise give year 400 instead of 399.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int mp = (5 * dayOfYear + 2) / 153;
    const int d = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int m = mp + (mp < 10 ? 3 : -9);
    return {yearOfEra + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

bool Digits(std::string_view s, int& out) {
    // from_chars would accept a leading minus sign, so signs are refused here.
    for (char c : s)
        if (c < '0' || c > '9') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

int32_t DailyDate::DayOf(int year, int month, int day) { return DaysFromCivil(year, month, day); }

std::optional<int32_t> DailyDate::Parse(std::string_view text) {
    int y = 0, m = 0, d = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!Digits(text.substr(0, 4), y) || !Digits(text.substr(5, 2), m) || !Digits(text.substr(8, 2), d))
        return std::nullopt;
    if (y < 1970 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    const int32_t day = DaysFromCivil(y, m, d);
    // A day past the month's end (2027-02-30) lands in the next month: refuse it.
    const Civil back = CivilFromDays(day);
    // 2027-02-30, for example, comes back as 2027-03-02.
    if (back.month != m || back.day != d) return std::nullopt;
    return day;
}

std::string DailyDate::Text(int32_t day) {
    const Civil c = CivilFromDays(day);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", c.year % 10000, c.month, c.day);
    return buffer;
}

int32_t DailyDate::LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int32_t DailyDate::UtcToday() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
#if defined(_WIN32)
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    return DaysFromCivil(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

int32_t DailyDate::RotationStart() { return *Parse(kRotationStart); }
