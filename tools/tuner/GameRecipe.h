#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How one of the recorded games under tests/recorded is played: a line of its games.txt.
//
//   NAME LEVEL SEED PLAYER [STEP...]
//
// PLAYER is one of the tuner's players. The steps, in any order:
//   coins=N          the coins held as the level starts (else: a joker's price for the
//                    players that bring one, none for the others)
//   restart-after=N  restart the level after N placements; the game kept is the level
//                    restarted
//   stop-after=N     stop after N placements, the level left unfinished as a game killed
//                    mid-level leaves it
//   resume-after=N   after N placements the game is killed mid-level (only its saved
//                    store outlives it), started again and the level resumed from its
//                    record; the player plays on, and the game kept is the one record
//                    that spans the resume
//   buy-cards=N      buy extra cards at the first N game-over screens
// At a game-over screen with coins and no purchase left in the recipe, the player gives up.
// A '#' starts a comment; blank lines are skipped.
struct GameRecipe {
    std::string name;
    int level = 1;
    uint32_t seed = 1;
    std::string player;
    std::optional<int> coins;
    int restartAfter = 0;  // 0: never
    int stopAfter = 0;     // 0: play to the end
    int resumeAfter = 0;   // 0: never killed
    int buyCards = 0;

    // Reads every line; on a fault, the line's number and what is wrong with it.
    static std::optional<std::string> ParseList(const std::string& text, std::vector<GameRecipe>& out);
    static std::optional<std::string> ParseLine(const std::string& line, GameRecipe& out);
};
