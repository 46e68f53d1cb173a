#include "SteadyWinner.h"

#include <random>

namespace {
// A level the player cannot win is left after this many games, so a walk always ends.
constexpr int kMostGamesALevel = 100;
}  // namespace

std::vector<SteadyWinnerLevel> SteadyWinner::Walk(int walks, uint32_t seed) const {
    std::vector<SteadyWinnerLevel> out(_games.size());
    for (size_t i = 0; i < out.size(); ++i) out[i].level = static_cast<int>(i + 1);
    // The generator's own numbers, taken modulo: its distributions differ between standard
    // libraries, and a walk must come out the same on every machine.
    std::mt19937 pick(seed);
    for (int w = 0; w < walks; ++w) {
        long coins = 0;
        for (size_t i = 0; i < _games.size(); ++i) {
            out[i].coinsAtStart += static_cast<double>(coins);
            for (int game = 0; game < kMostGamesALevel; ++game) {
                const auto& pool = coins >= _price + _undoPrice ? _jokerGames[i] : _games[i];
                if (pool.empty()) break;
                const GameRecord& g = pool[pick() % pool.size()];
                out[i].games += 1;
                out[i].jokers += g.jokers;
                coins -= static_cast<long>(g.jokers) * _price + static_cast<long>(g.undos) * _undoPrice;
                if (g.won) {
                    coins += static_cast<long>(g.words) * _perWord;
                    break;
                }
            }
        }
    }
    for (SteadyWinnerLevel& l : out) {
        l.coinsAtStart /= walks;
        l.jokers /= walks;
        l.games /= walks;
    }
    return out;
}

double SteadyWinner::JokersALevelFrom(const std::vector<SteadyWinnerLevel>& walk, int level) {
    double jokers = 0;
    int levels = 0;
    for (const SteadyWinnerLevel& l : walk)
        if (l.level >= level) {
            jokers += l.jokers;
            ++levels;
        }
    return levels ? jokers / levels : 0;
}
