#pragma once
#include <optional>
#include <string>

#include "record/LevelRecord.h"

struct GameRecipe;

// Plays a recipe through the headless level, as its player and its steps say, and returns
// the record the game kept of the level: the level as it ended, the one restarted, or the
// one left unfinished.
struct ScriptedGame {
    std::optional<LevelRecord> record;
    std::string fault;  // set when record is empty

    // The frame of the game itself, so the record runs at the game's pace.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    static ScriptedGame Play(const GameRecipe& recipe, const std::string& assetsDir);
};
