#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "record/Action.h"
#include "record/RuleStreams.h"

// The record of one level played: what it was played with, where it started from, and
// every action the player took, in order. Enough to play the level again exactly.
struct LevelRecord {
    static constexpr int32_t kFormat = 1;
    enum class Outcome : int32_t { Playing = 0, Won = 1, Lost = 2, Restarted = 3 };

    int32_t format = kFormat;
    std::string gameVersion;
    // Fingerprints of the design data and of the two word lists it was played with.
    uint64_t designHash = 0;
    uint64_t wordsHash = 0;
    uint64_t commonWordsHash = 0;
    int32_t level = 1;
    // The date (YYYY-MM-DD) of the daily this level was; empty for a level of the campaign.
    std::string daily;
    // A replay for practice (a won level again, or a daily not counted): it moves nothing of
    // the campaign and counts nothing, also when it is resumed after a kill.
    bool practice = false;
    RuleSeeds seeds;
    // The saved state the level was built from: the coins held, the rotation of first
    // letters, the reduced-motion setting; and the game clock then, with its frame length.
    int32_t coins = 0;
    int32_t letterTurn = 0;
    bool reducedMotion = false;
    double clock = 0;
    float step = 0;
    Outcome outcome = Outcome::Playing;
    // The fingerprint of the rules' state as the level ended (EndState); 0 while playing.
    uint64_t endHash = 0;
    std::vector<Action> actions;

    bool operator==(const LevelRecord&) const = default;

    static const char* Name(Outcome outcome);
};
