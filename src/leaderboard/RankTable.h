#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/LevelOutcome.h"

// The outcomes of a field of simulated players on one deal, each outcome with how many
// players came to it, best first. A result's rank is 1 + the players strictly better, so
// players with the same outcome share a rank. Every rank comes from games actually played:
// a table is only ever read from what the tuner wrote.
class RankTable {
public:
    struct Entry {
        LevelOutcome outcome;
        int players = 0;
    };

    RankTable() = default;
    // Entries in any order; equal outcomes are merged. Nothing when a count is not positive.
    static std::optional<RankTable> FromEntries(std::vector<Entry> entries);

    int Players() const { return _players; }
    const std::vector<Entry>& Entries() const { return _entries; }
    // 1 + the number of simulated players strictly better than the outcome.
    int RankOf(const LevelOutcome& outcome) const;
    // The simulated player at a place in the field's order (0 is the best), with its rank.
    LevelOutcome OutcomeAt(int place) const;
    int RankAt(int place) const;

private:
    size_t EntryAt(int place) const;

    std::vector<Entry> _entries;  // best first, one per outcome
    std::vector<int> _before;     // players in the entries before each
    int _players = 0;
};
