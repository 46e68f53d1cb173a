#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "daily/DailyDeal.h"
#include "daily/DailyResult.h"
#include "daily/DailyRotation.h"
#include "engine/Template.h"

namespace engine {
class Engine;
}  // namespace engine

// The daily as the level scene plays it.
struct DailyPlaying {
    DailyDeal deal;
    int32_t day = 0;
    bool counted = false;   // the day's one counted attempt (else practice)
    bool replayed = false;  // built from a record: its seeds are the record's
    int letterTurn = 0;
};

// Between the menu (or the command line, or a record played again) and the level scene:
// which daily the next level built is, and what the last one came to. Each world's own, so
// a level replayed beside the live one is not taken for the player's daily.
class DailyPlay {
public:
    DailyPlay() = delete;

    // The next level scene built plays this daily; counted only if the saved books allow it
    // (DailyRecords::StartAttempt), which the level does as it is built.
    static void PlayNext(const DailyPlaying& playing);
    // Taken by the level as it is built; none for a campaign level.
    static std::optional<DailyPlaying> TakeNext();
    static const std::optional<DailyPlaying>& PeekNext();

    // The last daily ended in this world (the result screen's, the leaderboard's).
    static void SetLastResult(const DailyResult& result);
    static const std::optional<DailyResult>& LastResult();

    // The screen shown when a daily ends (made by the game's content).
    static void SetResultScreen(engine::Template screen);
    static const engine::Template& ResultScreen();

    // The rotation of the shipped assets, read once; a fault names the file and the line.
    static const DailyRotation::Read& Rotation();
    // The deal of `day`, counted when it is today and the books allow it: what the menu's
    // Daily and --daily start. Nothing, with the rotation's fault, when it cannot be read.
    static std::optional<DailyPlaying> Prepare(int32_t day, int32_t today, std::string* fault = nullptr);
};
