#pragma once
#include <string>

#include "engine/Template.h"
#include "leaderboard/LevelOutcome.h"
#include "leaderboard/RankTable.h"

class LeaderboardScreen;

namespace content {

// The leaderboard opened from the main menu: the latest campaign level the player finished,
// ranked in that level's table, climbing from the rank the board showed last.
engine::Template MakeLevelLeaderboardTemplate();

// The board for any result and the field it is ranked in: `heading` names the deal, and
// `shownBefore` the rank the board showed last (0: none, no climb). Asks for the player's
// name first when none is saved.
LeaderboardScreen* OpenLeaderboard(const LevelOutcome& outcome, const RankTable& table, const std::string& heading,
                                   int shownBefore);

// The daily's result ranked in its deal's table, with no climb (one counted attempt a day).
template <class DailyResult>
LeaderboardScreen* OpenDailyLeaderboard(const DailyResult& result, const RankTable& table) {
    return OpenLeaderboard(OutcomeOf(result), table, "Daily " + result.date, 0);
}

}  // namespace content
