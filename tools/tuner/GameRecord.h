#pragma once
#include <cstdint>

// What one game came to, as a player would tell it afterwards.
struct GameRecord {
    int32_t level = 0;
    int32_t player = 0;  // index in the run's list of players
    uint32_t seed = 0;
    int32_t won = 0;
    int32_t cardsLeft = 0;       // cards still to come when the level ended
    int32_t words = 0;           // words collected
    int32_t blackouts = 0;       // letters that led to no word and were removed
    int32_t longestDeadRun = 0;  // most dealt cards in a row that fitted no row
    int32_t jokers = 0;          // jokers bought
    int32_t undos = 0;           // placements taken back
    int32_t settled = 1;         // 0 if the game stopped waiting for the level
};
