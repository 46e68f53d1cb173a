#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The server's time, in seconds since 1970 in UTC: the system's clock, moved by an offset the
// tests set (a server's day must turn for them without waiting for midnight). The server's
// day, the tickets' issue times and the late runs' grace are all read from it, so they agree.
class ServerClock {
public:
    static constexpr int64_t kSecondsADay = 24 * 3600;

    // `fixedDay`: the clock starts at noon of that day, so a test's day does not turn while
    // it runs; `offsetSeconds` moves it from there (or from the system's time).
    ServerClock(std::optional<int32_t> fixedDay, int64_t offsetSeconds);

    int64_t Now() const;
    int32_t Today() const;
    std::string TodayText() const;
    // The first second of the day after `day`.
    static int64_t EndOf(int32_t day) { return (static_cast<int64_t>(day) + 1) * kSecondsADay; }

private:
    static int64_t SystemSeconds();
    int64_t _offset = 0;
};
