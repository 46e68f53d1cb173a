#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "GameRecord.h"

// Makes the daily's rotation from the patient player's games: the levels of middle-to-hard
// difficulty (the patient player winning between kLeastRate and kMostRate of their games,
// from kFirstLevel on), each dealt by seeds the patient player won, so that every daily
// can be won by strong play. The levels are taken in a fixed shuffled order, round after
// round, so that neighbouring days differ; each round takes another won seed of each.
class DailyRotationMaker {
public:
    static constexpr double kLeastRate = 0.60;
    static constexpr double kMostRate = 0.88;
    static constexpr int kFirstLevel = 10;
    static constexpr int kEntries = 91;  // thirteen weeks
    static constexpr uint32_t kOrderSeed = 2027;

    struct Pick {
        int level = 0;
        uint32_t seed = 0;
        double levelWinRate = 0;  // the patient player's over every seed played
        int cardsLeft = 0;        // the patient player's on this seed
    };

    // `games`: the patient player's, any order. Empty when no level fits.
    static std::vector<Pick> Choose(const std::vector<GameRecord>& games);
    // The committed file: a comment header, then "<level> <seed>" a line.
    static std::string RotationText(const std::vector<Pick>& picks, int seedsPlayed);
    // A markdown table of the picks, day by day from the rotation's first date.
    static std::string Table(const std::vector<Pick>& picks, int seedsPlayed);
};
