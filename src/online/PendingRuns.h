#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SavedIntegers;
}  // namespace engine

// Dailies ended and not yet delivered to the server, kept in the saved progress so that a
// send that fails, or a game closed before it could send, loses nothing: each is taken out
// only once the server has answered for it. At most kMostKept; the oldest goes first.
class PendingRuns {
public:
    static constexpr int kMostKept = 8;
    static constexpr const char* kCountKey = "onlinependingcount";

    struct Run {
        std::string date;
        int level = 0;
        long long levelSeed = 0;
        std::string name;
        std::string record;  // the level record as text
        std::string ticket;  // the server's ticket taken as the daily was dealt; empty: none
        bool operator==(const Run&) const = default;
    };

    explicit PendingRuns(engine::SavedIntegers& saved) : _saved(saved) {}

    void Add(const Run& run);
    std::vector<Run> All() const;
    std::optional<Run> First() const;
    void DropFirst();
    // The first run's ticket was refused: it is sent again with a fresh one.
    void ForgetFirstTicket();
    int Count() const;

private:
    void WriteAll(const std::vector<Run>& runs);
    engine::SavedIntegers& _saved;
};
