/*
 * Boils the records of many games down to the figures of one level and player. Of makes one pass
 * that sums the counts and collects the lists, then takes averages, medians and percentiles from
 * them.
 */
#include "LevelStats.h"

#include <algorithm>
#include <cmath>

namespace {
double Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // Dividing by 2.0 keeps the half: 3 and 4 give 3.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The nearest-rank percentile: the smallest value at or above that share of the games.
int Percentile(std::vector<int> v, double share) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Five games at 0.5 give ceil(2.5) = 3, the third smallest. The clamp keeps a share of 0 from
    // reaching index -1.
    const size_t rank = static_cast<size_t>(std::ceil(share * static_cast<double>(v.size())));
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}
}  // namespace

LevelStats LevelStats::Of(int level, const std::string& player, const std::vector<GameRecord>& games) {
    LevelStats s;
    s.level = level;
    s.player = player;
    s.games = static_cast<int>(games.size());
    std::vector<int> cardsLeft, wordsOnLoss, deadRuns;
    long blackouts = 0, jokers = 0, undos = 0;
    for (const GameRecord& g : games) {
        // A game that never settled has won at 0, so it counts among the losses.
        s.wins += g.won;
        (g.won ? cardsLeft : wordsOnLoss).push_back(g.won ? g.cardsLeft : g.words);
        deadRuns.push_back(g.longestDeadRun);
        blackouts += g.blackouts;
        jokers += g.jokers;
        undos += g.undos;
    }
    // Without games the averages stay 0 instead of dividing by zero.
    if (s.games > 0) {
        s.winRate = double(s.wins) / s.games;
        s.blackoutsPerGame = double(blackouts) / s.games;
        s.jokersPerGame = double(jokers) / s.games;
        s.undosPerGame = double(undos) / s.games;
    }
    s.medianCardsLeft = Median(cardsLeft);
    s.medianWordsOnLoss = Median(wordsOnLoss);
    s.deadRunP50 = Percentile(deadRuns, 0.5);
    s.deadRunP95 = Percentile(deadRuns, 0.95);
    return s;
}
