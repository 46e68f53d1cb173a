#pragma once
#include <string>
#include <vector>

#include "GameRecord.h"

// The figures of one level for one player, over all its games.
struct LevelStats {
    int level = 0;
    std::string player;
    int games = 0;
    int wins = 0;
    double winRate = 0;
    double medianCardsLeft = 0;   // on a win
    double medianWordsOnLoss = 0;
    double blackoutsPerGame = 0;
    int deadRunP50 = 0;
    int deadRunP95 = 0;
    double jokersPerGame = 0;
    double undosPerGame = 0;

    static LevelStats Of(int level, const std::string& player, const std::vector<GameRecord>& games);
};
