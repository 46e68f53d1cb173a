/*
 * Checks what the leaderboard keeps, over a text store whose callbacks share one string between
 * two engines, and over a memory store whose raw values the test can alter. Each engine gets its
 * store before the first LeaderboardSave call, since those calls name no store themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "leaderboard/LeaderboardSave.h"
#include "saves/TextSavedIntegers.h"

namespace {

// The browser's store: the text it keeps in localStorage, read again by a new start.
TEST(LeaderboardSave, TheNameAndTheBestRankSurviveARestartOfTheBrowsersStore) {
    // Outlives both stores, whose callbacks hold it by reference. It has no value until the first
    // write, which is what a fresh start reads.
    std::optional<std::string> kept;
    auto store = [&kept] {
        return std::make_unique<engine::TextSavedIntegers>([&kept] { return kept; },
                                                           [&kept](const std::string& t) {
                                                               kept = t;
                                                               return true;
                                                           });
    };
    {
        engine::Engine world;
        world.services().saved = store();
        ASSERT_TRUE(LeaderboardSave::SetName("Ana Lee"));
        LeaderboardSave::RecordFinished(7, {true, 6, 4, 1});
        EXPECT_EQ(LeaderboardSave::KeepBestRank(7, 900), 900);
        // A lower rank is better, so 120 replaces 900, and the call returns the rank now kept.
        EXPECT_EQ(LeaderboardSave::KeepBestRank(7, 120), 120);
        EXPECT_EQ(LeaderboardSave::KeepBestRank(7, 500), 120);  // a worse game keeps the best
        // Kept apart from the best rank: 500 is read back below while the best stays 120.
        LeaderboardSave::SetShownRank(7, 500);
    }
    engine::Engine world;
    world.services().saved = store();
    EXPECT_EQ(LeaderboardSave::Name(), "Ana Lee");
    EXPECT_EQ(LeaderboardSave::BestRank(7), 120);
    EXPECT_EQ(LeaderboardSave::ShownRank(7), 500);
    // Level 8 was never ranked and reads as 0, not as level 7's 120.
    EXPECT_EQ(LeaderboardSave::BestRank(8), 0);
    const auto last = LeaderboardSave::LastFinished();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->level, 7);
    EXPECT_EQ(last->outcome, (LevelOutcome{true, 6, 4, 1}));
}

TEST(LeaderboardSave, NothingIsMadeUpForAFreshOrDamagedSave) {
    engine::Engine world;
    auto store = std::make_unique<engine::MemorySavedIntegers>();
    // Taken before the move, after which the engine owns the store.
    auto* values = store.get();
    world.services().saved = std::move(store);
    EXPECT_FALSE(LeaderboardSave::Name());
    EXPECT_FALSE(LeaderboardSave::LastFinished());
    values->values[LeaderboardSave::NAME_KEY] = 31;  // no character packs to 31
    EXPECT_FALSE(LeaderboardSave::Name());
}

}  // namespace
