#pragma once
#include <cstdint>
#include <string>

// What a verified run came to, as the boards rank it: won before lost, then more words, then
// more cards left, then fewer jokers bought. Runs alike in all four share a rank.
struct RunResult {
    bool won = false;
    int words = 0;
    int cardsLeft = 0;
    int jokers = 0;
    int64_t score = 0;  // shown, not ranked

    // The four ranked figures packed into one integer that orders as the board does, larger
    // first: won, then words, then cards left (16 bits each), then 255 less the jokers.
    int64_t RankKey() const;
};

// One line of a board.
struct BoardLine {
    int64_t rank = 0;
    std::string name;
    RunResult result;
};
