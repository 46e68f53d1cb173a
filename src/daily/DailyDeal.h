#pragma once
#include <cstdint>
#include <string>

// The deal of one calendar day: a level of the campaign dealt from a seed of its own, the
// same for every player of the same build on that date.
struct DailyDeal {
    std::string date;  // YYYY-MM-DD
    int level = 1;     // campaign level number
    uint32_t levelSeed = 0;

    // The position in the rotation of first letters for three-letter rows: the daily's own,
    // from its seed, as the tuner measured it, never the player's campaign rotation.
    int LetterTurn() const { return static_cast<int>(levelSeed % 15); }
    bool operator==(const DailyDeal&) const = default;
};
