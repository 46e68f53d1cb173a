/*
 * Ranks outcomes by running counts: FromEntries sorts and merges the entries once, noting how many
 * players stand before each, and the lookups by place search those counts.
 */
#include "leaderboard/RankTable.h"

#include <algorithm>

std::optional<RankTable> RankTable::FromEntries(std::vector<Entry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.outcome.IsBetterThan(b.outcome); });
    RankTable table;
    for (const Entry& e : entries) {
        if (e.players <= 0) return std::nullopt;
        // Merging looks at the last entry only, so it relies on the sort having put equal outcomes
        // side by side.
        if (!table._entries.empty() && table._entries.back().outcome == e.outcome) {
            table._entries.back().players += e.players;
        } else {
            table._before.push_back(table._players);
            table._entries.push_back(e);
        }
        table._players += e.players;
    }
    return table;
}

int RankTable::RankOf(const LevelOutcome& outcome) const {
    int better = 0;
    for (const Entry& e : _entries)
        if (e.outcome.IsBetterThan(outcome)) better += e.players;
    return 1 + better;
}

// With entries of 3, 5 and 2 players the counts before are 0, 3 and 8, so place 3 falls in the
// second entry and RankAt gives 4. A negative place gives the first entry, one past the end the
// last.
size_t RankTable::EntryAt(int place) const {
    const auto after = std::upper_bound(_before.begin(), _before.end(), place);
    return static_cast<size_t>(std::max<long>(0, (after - _before.begin()) - 1));
}

LevelOutcome RankTable::OutcomeAt(int place) const {
    return _entries.empty() ? LevelOutcome{} : _entries[EntryAt(place)].outcome;
}

int RankTable::RankAt(int place) const { return _entries.empty() ? 1 : 1 + _before[EntryAt(place)]; }
