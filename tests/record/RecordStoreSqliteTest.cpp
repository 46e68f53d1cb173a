/*
 * Writes one level record into a SQLite save in a temporary folder, then opens that folder afresh
 * and compares what comes back with what was put in.
 */
#include <gtest/gtest.h>

#include "data/TempDir.h"
#include "record/RecordStore.h"
#include "saves_sqlite/SqliteSavedIntegers.h"

// The desktop's store keeps a record whole across a close and a new start.
TEST(RecordStoreSqlite, ARecordReadsBackFromTheFileWhole) {
    TempDir dir;
    LevelRecord header;
    header.gameVersion = "0.1";
    header.level = 9;
    header.step = 1.0f / 60.0f;
    {
        engine::SqliteSavedIntegers saved(dir.path);
        RecordStore store(saved);
        store.Begin(header);
        for (int i = 0; i < 5; ++i) store.Append({i, Action::Phase::Keys, Action::Kind::Tap, 1, i});
    }
    // The first store and its save were destroyed with the block above, so this reads what reached
    // the folder, not what was in memory.
    engine::SqliteSavedIntegers again(dir.path);
    const RecordStore::Loaded newest = RecordStore(again).Newest();
    ASSERT_TRUE(newest.record) << newest.fault;
    ASSERT_EQ(newest.record->actions.size(), 5u);
    EXPECT_EQ(newest.record->actions.back(), (Action{4, Action::Phase::Keys, Action::Kind::Tap, 1, 4}));
    EXPECT_EQ(newest.record->level, 9);
}
