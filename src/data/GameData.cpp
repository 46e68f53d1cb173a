/*
 * Reads and writes the player's progress in the engine's saved store, one key for each value. No
 * copy is kept here: each getter asks the store again and each setter passes its value on. Numbers
 * and tutorial flags go through two small pairs of helpers, and the level number and starting
 * letter are worked out on top of the plain accessors.
 */
#include "data/GameData.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/Engine.h"

namespace {

// The store holds 64-bit values; a value from outside the 32-bit range (a hand-edited
// file) is clamped rather than wrapped into a different number.
int32_t ReadInt(const char* key, int32_t fallback) {
    int64_t v = engine::Saved().Get(key, fallback);
    // A stored 3000000000 reads as 2147483647. The read leaves the store as it is.
    v = std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(v);
}
void WriteInt(const char* key, int32_t value) { engine::Saved().Set(key, value); }
// Any number but 0 counts as true, and a flag never stored reads as false.
bool ReadFlag(const char* key) { return engine::Saved().Get(key, 0) != 0; }
void WriteFlag(const char* key, bool value) { engine::Saved().Set(key, value ? 1 : 0); }

}  // namespace

int32_t GameData::TotalPlayerCurrency() { return ReadInt(TOTAL_PLAYER_CURRENCY, 0); }
void GameData::SetTotalPlayerCurrency(int32_t v) { WriteInt(TOTAL_PLAYER_CURRENCY, v); }
int32_t GameData::TotalPlayerScore() { return ReadInt(TOTAL_PLAYER_SCORE_KEY, 0); }
void GameData::SetTotalPlayerScore(int32_t v) { WriteInt(TOTAL_PLAYER_SCORE_KEY, v); }
int32_t GameData::LevelsFinished() { return ReadInt(LEVELS_FINISHED_KEY, 0); }
void GameData::SetLevelsFinished(int32_t v) { WriteInt(LEVELS_FINISHED_KEY, v); }
// The fallback is -1 because 0 is a real index and would look like a background already used.
int32_t GameData::LastBackgroundColorIndexUsed() { return ReadInt(LAST_BACKGROUND_KEY, -1); }
void GameData::SetLastBackgroundColorIndexUsed(int32_t v) { WriteInt(LAST_BACKGROUND_KEY, v); }
int32_t GameData::LastKnownScoreInRankProgress() { return ReadInt(LAST_KNOWN_SCORE_IN_RANKPROGRESS_KEY, 0); }
void GameData::SetLastKnownScoreInRankProgress(int32_t v) { WriteInt(LAST_KNOWN_SCORE_IN_RANKPROGRESS_KEY, v); }

bool GameData::IsTutorialBasicsCompleted() { return ReadFlag(TUTORIAL_BASICS_KEY); }
void GameData::SetIsTutorialBasicsCompleted(bool v) { WriteFlag(TUTORIAL_BASICS_KEY, v); }
bool GameData::IsTutorialEarlyCollectCompleted() { return ReadFlag(TUTORIAL_EARLYCOLLECT_KEY); }
void GameData::SetIsTutorialEarlyCollectCompleted(bool v) { WriteFlag(TUTORIAL_EARLYCOLLECT_KEY, v); }
bool GameData::IsTutorialJokerCompleted() { return ReadFlag(TUTORIAL_JOKER_KEY); }
void GameData::SetIsTutorialJokerCompleted(bool v) { WriteFlag(TUTORIAL_JOKER_KEY, v); }
bool GameData::IsTutorialTargetCompleted() { return ReadFlag(TUTORIAL_TARGET_KEY); }
void GameData::SetIsTutorialTargetCompleted(bool v) { WriteFlag(TUTORIAL_TARGET_KEY, v); }
bool GameData::IsTutorialUnknownWordCompleted() { return ReadFlag(TUTORIAL_UNKNOWNWORD_KEY); }
void GameData::SetIsTutorialUnknownWordCompleted(bool v) { WriteFlag(TUTORIAL_UNKNOWNWORD_KEY, v); }

int32_t GameData::FirstLetterIndexToUse() { return ReadInt(LAST_STARTING_LETTER_USED_KEY, 0); }
void GameData::SetFirstLetterIndexToUse(int32_t v) { WriteInt(LAST_STARTING_LETTER_USED_KEY, v); }

// With no level finished this gives 1. A negative count also gives 1, and a count at the 32-bit
// maximum stays there instead of wrapping.
int32_t GameData::NextLevelNumber() { return std::max(1, SaturatingAdd(LevelsFinished(), 1)); }

int32_t GameData::SaturatingAdd(int32_t total, int64_t amount) {
    // Both operands fit comfortably: every caller's amount is a 32-bit product or smaller.
    const int64_t sum = static_cast<int64_t>(total) + amount;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Every call moves the stored position on, so call it once for each letter needed.
char16_t GameData::GetNextStartingLetter() {
    const int32_t last = static_cast<int32_t>(std::strlen(kStartingLetters)) - 1;
    int32_t k = FirstLetterIndexToUse();
    // A negative position (a damaged or hand-edited save) starts the rotation over, as a
    // position past the end does, instead of reading before the first letter.
    if (k >= 0 && k <= last) {
        // After the last letter this stores a position one past the end, which the next call
        // treats as a new start.
        SetFirstLetterIndexToUse(k + 1);
        return static_cast<char16_t>(kStartingLetters[k]);
    }
    // Stores 1, not 0, because the letter at 0 is handed out by this very call.
    SetFirstLetterIndexToUse(1);
    return static_cast<char16_t>(kStartingLetters[0]);
}
