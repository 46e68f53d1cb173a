#pragma once
#include <cstdint>
#include <vector>

// One level as the designer wrote it: a row per entry of wordLengths.
struct LevelData {
    // As authored; nothing reads it. The running level number comes from the saved progress.
    int32_t levelNumber = 0;
    // Letters of each word row, in row order.
    std::vector<int32_t> wordLengths;
    // Words each row must collect, same order; the level's target is their sum.
    std::vector<int32_t> targetCounts;
    // Cards in the deck when the level starts.
    int32_t cardPackSize = 0;
    // Whether the level offers to take back its last placement. Every level of the design
    // data does; a level dealt for everyone alike (the daily deal) is built without it.
    bool undoOffered = true;
};
