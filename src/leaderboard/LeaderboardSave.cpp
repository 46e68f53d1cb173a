/*
 * Keeps the leaderboard's part of the save as 32-bit integers: the name packed into two, the last
 * finished game in five, and two ranks for each level. Reads go through ReadInt, where a missing
 * key gives 0, and the callers take 0 as nothing saved. Values that belong together are written in
 * one transaction, while a rank is written on its own.
 */
#include "leaderboard/LeaderboardSave.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "leaderboard/PlayerName.h"

namespace {
int32_t ReadInt(const std::string& key) {
    const int64_t v = engine::Saved().Get(key, 0);
    // A value too wide for 32 bits reads as 0, like a missing key, instead of being cut to an
    // unrelated number.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(v);
}
void WriteInt(const std::string& key, int32_t value) { engine::Saved().Set(key, value); }
}  // namespace

std::string LeaderboardSave::BestRankKey(int level) { return "boardbestrank" + std::to_string(level) + "key"; }
std::string LeaderboardSave::ShownRankKey(int level) { return "boardshownrank" + std::to_string(level) + "key"; }

std::optional<std::string> LeaderboardSave::Name() {
    // A first half of 0 is taken as no name saved, so nothing is decoded.
    if (ReadInt(NAME_KEY) == 0) return std::nullopt;
    return PlayerName::Decode({ReadInt(NAME_KEY), ReadInt(NAME_REST_KEY)});
}

bool LeaderboardSave::SetName(const std::string& name) {
    const auto packed = PlayerName::Encode(name);
    if (!packed) return false;
    // Both halves land together, since a new half beside an old one would not be the name that was
    // entered.
    engine::SaveTransaction transaction(engine::Saved());
    WriteInt(NAME_KEY, (*packed)[0]);
    WriteInt(NAME_REST_KEY, (*packed)[1]);
    transaction.Commit();
    return true;
}

std::optional<LeaderboardSave::Finished> LeaderboardSave::LastFinished() {
    const int level = ReadInt(LAST_LEVEL_KEY);
    if (level <= 0) return std::nullopt;
    return Finished{level,
                    {ReadInt(LAST_WON_KEY) != 0, std::max(0, ReadInt(LAST_WORDS_KEY)), std::max(0, ReadInt(LAST_CARDS_KEY)),
                     std::max(0, ReadInt(LAST_JOKERS_KEY))}};
}

// Joins the caller's transaction when there is one (the win's), so the level and its
// result land together.
void LeaderboardSave::RecordFinished(int level, const LevelOutcome& outcome) {
    engine::SaveTransaction transaction(engine::Saved());
    WriteInt(LAST_LEVEL_KEY, level);
    WriteInt(LAST_WON_KEY, outcome.won ? 1 : 0);
    WriteInt(LAST_WORDS_KEY, outcome.words);
    WriteInt(LAST_CARDS_KEY, outcome.cardsLeft);
    WriteInt(LAST_JOKERS_KEY, outcome.jokers);
    transaction.Commit();
}

int LeaderboardSave::BestRank(int level) { return std::max(0, ReadInt(BestRankKey(level))); }
int LeaderboardSave::ShownRank(int level) { return std::max(0, ReadInt(ShownRankKey(level))); }

int LeaderboardSave::KeepBestRank(int level, int rank) {
    const int best = BestRank(level);
    // A smaller rank is better, but 0 means none yet and must not win: with best 0 and rank 12, 12
    // is stored; with best 5 and rank 12, 5 stays.
    if (best > 0 && best <= rank) return best;
    WriteInt(BestRankKey(level), rank);
    return rank;
}

void LeaderboardSave::SetShownRank(int level, int rank) { WriteInt(ShownRankKey(level), rank); }
