#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class SavedIntegers;
}  // namespace engine

// The server's ticket for the counted daily being played, taken as it was dealt and kept in
// the saved progress beside the attempt, so a game killed and resumed sends its run with the
// ticket of the day it was dealt on, even once that day has ended. One at a time: only one
// counted attempt is ever in progress.
class DailyTicket {
public:
    DailyTicket() = delete;
    static constexpr const char* kTicketKey = "onlineticket";
    static constexpr const char* kDayKey = "onlineticketday";

    static void Keep(engine::SavedIntegers& saved, int32_t day, const std::string& ticket);
    // The ticket kept for `day`, if the one kept is that day's.
    static std::optional<std::string> For(engine::SavedIntegers& saved, int32_t day);
    static void Forget(engine::SavedIntegers& saved);
};
