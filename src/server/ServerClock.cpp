#include "server/ServerClock.h"

#include <chrono>

#include "daily/DailyDate.h"

ServerClock::ServerClock(std::optional<int32_t> fixedDay, int64_t offsetSeconds) : _offset(offsetSeconds) {
    if (fixedDay) _offset += static_cast<int64_t>(*fixedDay) * kSecondsADay + kSecondsADay / 2 - SystemSeconds();
}

int64_t ServerClock::SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t ServerClock::Now() const { return SystemSeconds() + _offset; }

// Days before 1970 never come up (the clock's offset is bounded), so plain division rounds right.
int32_t ServerClock::Today() const { return static_cast<int32_t>(Now() / kSecondsADay); }

std::string ServerClock::TodayText() const { return DailyDate::Text(Today()); }
