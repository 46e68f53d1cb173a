#pragma once
#include <cstdint>
#include <vector>

#include "GameRecord.h"

// A player who wins steadily, walked through the campaign many times: each level is played
// until won, from the first level on, with only the coins the wins bring. Holding a joker's
// price and an undo's it plays as the player who buys them when they are worth it, else as
// the same player without money; each game is one of those the tuner played for that level and player, drawn
// at random. What it shows is whether the joker's price is an obstacle.
struct SteadyWinnerLevel {
    int level = 0;
    double coinsAtStart = 0;  // mean over the walks, before the level's first game
    double jokers = 0;        // jokers bought in the level, retries included, a walk
    double games = 0;         // games until the win, a walk
};

class SteadyWinner {
public:
    // games[i] and jokerGames[i] are the games of level i + 1 without and with joker money.
    SteadyWinner(std::vector<std::vector<GameRecord>> games, std::vector<std::vector<GameRecord>> jokerGames,
                 int jokerPrice, int coinsPerWord, int undoPrice = 0)
        : _games(std::move(games)),
          _jokerGames(std::move(jokerGames)),
          _price(jokerPrice),
          _perWord(coinsPerWord),
          _undoPrice(undoPrice) {}

    std::vector<SteadyWinnerLevel> Walk(int walks, uint32_t seed) const;

    // Jokers a level from this level on (1-based), in a walk's figures.
    static double JokersALevelFrom(const std::vector<SteadyWinnerLevel>& walk, int level);

private:
    std::vector<std::vector<GameRecord>> _games, _jokerGames;
    int _price, _perWord, _undoPrice;
};
