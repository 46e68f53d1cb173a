#pragma once
#include <string>
#include <vector>

// How one daily ended, as the result screen, the share text and the leaderboard see it.
// A result ranks by won or lost, then words, then cards left, then fewer jokers.
struct DailyResult {
    std::string date;  // YYYY-MM-DD
    bool won = false;
    int words = 0;
    int targetWords = 0;
    int cardsLeft = 0;
    int jokersUsed = 0;
    std::vector<bool> rows;  // per row, top first: whether it collected all its words
    bool operator==(const DailyResult&) const = default;
};
