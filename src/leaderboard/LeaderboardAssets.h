#pragma once
#include <string>

#include "leaderboard/NameFilter.h"
#include "leaderboard/RankTableFile.h"

// The leaderboard's shipped files, read through the text resources when first asked for:
// the campaign's rank tables and the names' deny list.
class LeaderboardAssets {
public:
    static constexpr const char* kLevelTables = "ranks/levels";
    static constexpr const char* kDailyTables = "ranks/daily";
    static constexpr const char* kNameDenyList = "leaderboard/name_deny";

    // Every table of a file, or its fault (a missing file is one).
    static RankTableFile::Read Tables(const std::string& resource);
    static NameFilter DeniedNames();
};
