/*
 * Saves a name and a best rank through one engine, ends it, then reads both through a second
 * engine whose store opens the same directory.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/TempDir.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "leaderboard/LeaderboardSave.h"
#include "saves_sqlite/SqliteSavedIntegers.h"

namespace {

// The desktop's store: the database file opened again by a new start.
TEST(LeaderboardSaveSqlite, TheNameAndTheBestRankSurviveARestart) {
    // Declared before the engines, so the folder and the log are destroyed after the stores that
    // use them.
    TempDir dir;
    engine::RecordingLog log;
    {
        engine::Engine world;
        world.services().saved = std::make_unique<engine::SqliteSavedIntegers>(dir.path, &log);
        ASSERT_TRUE(LeaderboardSave::SetName("Bo"));
        LeaderboardSave::KeepBestRank(3, 42);
    }
    engine::Engine world;
    world.services().saved = std::make_unique<engine::SqliteSavedIntegers>(dir.path, &log);
    EXPECT_EQ(LeaderboardSave::Name(), "Bo");
    EXPECT_EQ(LeaderboardSave::BestRank(3), 42);
}

}  // namespace
