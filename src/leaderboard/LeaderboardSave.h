#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "leaderboard/LevelOutcome.h"

// What the leaderboard keeps in the saved progress, under keys of its own: the player's
// name, the latest campaign level finished with how it ended, and per level the best rank
// reached and the rank the board showed last (so a later visit can climb from there).
class LeaderboardSave {
public:
    LeaderboardSave() = delete;

    static constexpr const char* NAME_KEY = "boardnamekey";
    static constexpr const char* NAME_REST_KEY = "boardnamerestkey";
    static constexpr const char* LAST_LEVEL_KEY = "boardlastlevelkey";
    static constexpr const char* LAST_WON_KEY = "boardlastwonkey";
    static constexpr const char* LAST_WORDS_KEY = "boardlastwordskey";
    static constexpr const char* LAST_CARDS_KEY = "boardlastcardskey";
    static constexpr const char* LAST_JOKERS_KEY = "boardlastjokerskey";
    // Per level: "boardbestrank<level>key" and "boardshownrank<level>key"; 0 is none yet.
    static std::string BestRankKey(int level);
    static std::string ShownRankKey(int level);

    // The saved name, or nothing before one was entered (or when it no longer decodes).
    static std::optional<std::string> Name();
    // Saves a name already checked; false when it does not pack.
    static bool SetName(const std::string& name);

    struct Finished {
        int level = 0;
        LevelOutcome outcome;
    };
    static std::optional<Finished> LastFinished();
    static void RecordFinished(int level, const LevelOutcome& outcome);

    static int BestRank(int level);
    static int ShownRank(int level);
    // Keeps the rank if it is better than the best so far; returns the best.
    static int KeepBestRank(int level, int rank);
    static void SetShownRank(int level, int rank);
};
