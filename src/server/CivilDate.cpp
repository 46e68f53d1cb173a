/*
 * Converts between written dates and day counts by way of the C++20 calendar types, with one fixed
 * first day as the zero of both directions. Days before it are negative.
 */
#include "server/CivilDate.h"

#include <chrono>
#include <cstdio>

namespace {

// True for an empty text as well; DayNumber passes pieces of fixed length, so that does not arise.
bool Digits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Needs digits only and has no overflow check; four digits are the most it is given.
int Number(std::string_view s) {
    int n = 0;
    for (char c : s) n = n * 10 + (c - '0');
    return n;
}

constexpr std::chrono::sys_days kFirstDay = std::chrono::year{2027} / 1 / 1;

}  // namespace

std::optional<int64_t> CivilDate::DayNumber(std::string_view date) {
    // The length test comes first, as it makes the fixed positions below valid to read.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    const std::string_view y = date.substr(0, 4), m = date.substr(5, 2), d = date.substr(8, 2);
    if (!Digits(y) || !Digits(m) || !Digits(d)) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{Number(y)}, std::chrono::month{unsigned(Number(m))},
                                          std::chrono::day{unsigned(Number(d))}};
    // Digits alone can still spell month 13 or 30 February. Past this point 2027-01-02 gives 1 and
    // 2026-12-31 gives -1.
    if (!ymd.ok()) return std::nullopt;
    return (std::chrono::sys_days{ymd} - kFirstDay).count();
}

std::string CivilDate::FromDayNumber(int64_t day) {
    const std::chrono::year_month_day ymd{kFirstDay + std::chrono::days{day}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
    return text;
}

std::string CivilDate::TodayUtc() {
    // Rounds down to the start of the UTC day, whatever the machine's time zone.
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return FromDayNumber((today - kFirstDay).count());
}
