#pragma once
#include <cstdint>

// The one place that knows the keys of the saved progress. Every property reads or writes
// its key at once through engine::Saved(); an absent key reads as the default.
class GameData {
public:
    GameData() = delete;

    static constexpr const char* TOTAL_PLAYER_CURRENCY = "totalplayercurrency";
    static constexpr const char* TOTAL_PLAYER_SCORE_KEY = "totalplayerscorekey";
    static constexpr const char* LEVELS_FINISHED_KEY = "levelsfinishedkey";
    static constexpr const char* LAST_BACKGROUND_KEY = "lastbackgroundkey";
    static constexpr const char* LAST_KNOWN_SCORE_IN_RANKPROGRESS_KEY = "lastknownscoreinrankprogresskey";
    static constexpr const char* TUTORIAL_BASICS_KEY = "tutorialbasicskey";
    static constexpr const char* TUTORIAL_EARLYCOLLECT_KEY = "tutorialearlycollectkey";
    static constexpr const char* TUTORIAL_JOKER_KEY = "tutorialjokerkey";
    static constexpr const char* TUTORIAL_TARGET_KEY = "tutorialtargetkey";
    static constexpr const char* TUTORIAL_UNKNOWNWORD_KEY = "tutorialunknownwordkey";
    static constexpr const char* LAST_STARTING_LETTER_USED_KEY = "lastfirstletterusedkey";

    // The rotation of first letters for three-letter rows.
    static constexpr const char* kStartingLetters = "TAOSHLDCMFPGWRB";

    static int32_t TotalPlayerCurrency();
    static void SetTotalPlayerCurrency(int32_t value);
    static int32_t TotalPlayerScore();
    static void SetTotalPlayerScore(int32_t value);
    static int32_t LevelsFinished();
    static void SetLevelsFinished(int32_t value);
    static int32_t LastBackgroundColorIndexUsed();
    static void SetLastBackgroundColorIndexUsed(int32_t value);
    static int32_t LastKnownScoreInRankProgress();
    static void SetLastKnownScoreInRankProgress(int32_t value);

    static bool IsTutorialBasicsCompleted();
    static void SetIsTutorialBasicsCompleted(bool value);
    static bool IsTutorialEarlyCollectCompleted();
    static void SetIsTutorialEarlyCollectCompleted(bool value);
    static bool IsTutorialJokerCompleted();
    static void SetIsTutorialJokerCompleted(bool value);
    static bool IsTutorialTargetCompleted();
    static void SetIsTutorialTargetCompleted(bool value);
    static bool IsTutorialUnknownWordCompleted();
    static void SetIsTutorialUnknownWordCompleted(bool value);

    // The number of the level to play next: one past the last finished, at least 1, and
    // at most the 32-bit maximum (a save at the limit replays its last level).
    static int32_t NextLevelNumber();
    // A saved total plus an amount earned, computed in 64 bits and held to the 32-bit range,
    // so a total near the limit stays there instead of wrapping to a negative number.
    static int32_t SaturatingAdd(int32_t total, int64_t amount);

    // The next letter of the rotation; moves the saved position on at once.
    static char16_t GetNextStartingLetter();

private:
    static int32_t FirstLetterIndexToUse();
    static void SetFirstLetterIndexToUse(int32_t value);
};
