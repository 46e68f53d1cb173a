/*
 * Turns records of played games into a fixed sequence of level and seed pairs, and prints that
 * sequence as the rotation's text or as a markdown table. Choose groups the records by level,
 * keeps the levels whose win rate fits, and deals them out in shuffled rounds until the sequence
 * is full. Both printers keep the order of the picks, since a pick's place decides its day. The
 * grouping points into the caller's records, which must stay unchanged while Choose runs.
 */
#include "DailyRotationMaker.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

#include "daily/DailyDate.h"

namespace {

struct LevelGames {
    int played = 0;
    std::vector<const GameRecord*> wins;  // by seed
    double Rate() const { return played > 0 ? static_cast<double>(wins.size()) / played : 0; }
};

std::map<int, LevelGames> ByLevel(const std::vector<GameRecord>& games) {
    std::map<int, LevelGames> levels;
    for (const GameRecord& g : games) {
        LevelGames& level = levels[g.level];
        ++level.played;
        if (g.won) level.wins.push_back(&g);
    }
    // Sorted by seed so that the picks do not hang on the order in which the games were recorded.
    for (auto& [number, level] : levels)
        std::sort(level.wins.begin(), level.wins.end(),
                  [](const GameRecord* a, const GameRecord* b) { return a->seed < b->seed; });
    return levels;
}

std::string Percent(double rate) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", rate * 100);
    return buffer;
}

}  // namespace

std::vector<DailyRotationMaker::Pick> DailyRotationMaker::Choose(const std::vector<GameRecord>& games) {
    const std::map<int, LevelGames> levels = ByLevel(games);
    std::vector<int> chosen;
    // Both rate limits are included. The test for wins guards the remainder by wins.size() below,
    // which would divide by zero if the least rate were ever lowered to 0.
    for (const auto& [number, level] : levels)
        if (number >= kFirstLevel && level.Rate() >= kLeastRate && level.Rate() <= kMostRate && !level.wins.empty())
            chosen.push_back(number);
    // Without a level no round would add a pick, and the loop below would never end.
    if (chosen.empty()) return {};
    // Made once, outside the rounds, so that each round continues the sequence and gets its own
    // order; made anew inside, it would repeat the first.
    std::mt19937 order(kOrderSeed);
    std::vector<Pick> picks;
    for (size_t round = 0; picks.size() < static_cast<size_t>(kEntries); ++round) {
        std::vector<int> levelsThisRound = chosen;
        std::shuffle(levelsThisRound.begin(), levelsThisRound.end(), order);
        for (int number : levelsThisRound) {
            // Cuts the last round short: with 20 levels and 91 entries, four full rounds give 80
            // picks and the fifth gives 11.
            if (picks.size() >= static_cast<size_t>(kEntries)) break;
            const LevelGames& level = levels.at(number);
            // Spread over the seeds won, so that no two days of a level share a low seed.
            const size_t spread = (round * 97 + static_cast<size_t>(number) * 13) % level.wins.size();
            // The spread is a place among the wins, not a seed. Level 12 with 50 wins takes place
            // 156 % 50 = 6 in round 0, 253 % 50 = 3 in round 1 and 350 % 50 = 0 in round 2.
            const GameRecord& game = *level.wins[spread];
            picks.push_back({number, game.seed, level.Rate(), game.cardsLeft});
        }
    }
    return picks;
}

std::string DailyRotationMaker::RotationText(const std::vector<Pick>& picks, int seedsPlayed) {
    std::string out =
        "# The daily's rotation: one deal a day from " + std::string(DailyDate::kRotationStart) +
        ", starting over at the end.\n"
        "# \"<level number> <level seed>\": levels the patient player wins " + Percent(kLeastRate) + " to " +
        Percent(kMostRate) + " of (from level " + std::to_string(kFirstLevel) + ", over seeds 1 to " +
        std::to_string(seedsPlayed) + "),\n# each on a seed it won. Made by lexideck-tuner --daily-rotation.\n";
    for (const Pick& p : picks) out += std::to_string(p.level) + " " + std::to_string(p.seed) + "\n";
    return out;
}

std::string DailyRotationMaker::Table(const std::vector<Pick>& picks, int seedsPlayed) {
    std::string out = "| day | date | level | seed | patient wins the level (seeds 1 to " + std::to_string(seedsPlayed) +
                      ") | patient's cards left on this seed |\n|---:|---|---:|---:|---:|---:|\n";
    const int32_t start = DailyDate::RotationStart();
    // Day 1 is the start date itself, so the date adds i while the day number shows i + 1.
    for (size_t i = 0; i < picks.size(); ++i) {
        const Pick& p = picks[i];
        out += "| " + std::to_string(i + 1) + " | " + DailyDate::Text(start + static_cast<int32_t>(i)) + " | " +
               std::to_string(p.level) + " | " + std::to_string(p.seed) + " | " + Percent(p.levelWinRate) + " | " +
               std::to_string(p.cardsLeft) + " |\n";
    }
    return out;
}
