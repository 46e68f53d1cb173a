/*
 * Checks how RecordStore keeps level records as integers under string keys, using an in-memory
 * save that counts writes and commits. A test begins a record with Header, appends actions made by
 * Tap, then reads it back as the newest or the previous one. The tests also reach the saved keys
 * directly, to count what is left behind or to spoil one value and look at the fault that comes
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Doubles.h"
#include "record/RecordStore.h"

namespace {

LevelRecord Header(int level) {
    LevelRecord r;
    r.gameVersion = "0.1";
    // The top bit is set, so the hash is above the largest signed 64-bit value; the second seed is
    // the largest that fits 32 bits.
    r.designHash = 0xfedcba9876543210ull;
    r.level = level;
    r.seeds = {static_cast<uint32_t>(level), 4294967295u, 3};
    r.coins = -5;
    r.letterTurn = 14;
    r.reducedMotion = true;
    r.clock = 1234.5;
    r.step = 1.0f / 60.0f;
    return r;
}

Action Tap(int64_t tick, int row, int slot) { return {tick, Action::Phase::Input, Action::Kind::Tap, row, slot}; }

int RecordKeys(const engine::MemorySavedIntegers& saved) {
    int n = 0;
    for (const auto& [key, value] : saved.values) n += key.rfind("record", 0) == 0;
    return n;
}

}  // namespace

TEST(RecordStore, KeepsTheNewestRecordAndTheOneBeforeItOnly) {
    engine::MemorySavedIntegers saved;
    RecordStore store(saved);
    EXPECT_FALSE(store.Newest().record);
    int keysOfOne = 0;
    for (int level = 1; level <= 4; ++level) {
        store.Begin(Header(level));
        // Level n gets n taps, so the number of actions tells which record came back: four for the
        // newest, three for the one before.
        for (int i = 0; i < level; ++i) store.Append(Tap(10 * i, level, i));
        if (level == 1) keysOfOne = RecordKeys(saved);
    }
    store.SetOutcome(LevelRecord::Outcome::Won, 77);
    const RecordStore::Loaded newest = store.Newest(), previous = store.Previous();
    ASSERT_TRUE(newest.record) << newest.fault;
    ASSERT_TRUE(previous.record) << previous.fault;
    LevelRecord expected = Header(4);
    expected.outcome = LevelRecord::Outcome::Won;
    expected.endHash = 77;
    for (int i = 0; i < 4; ++i) expected.actions.push_back(Tap(10 * i, 4, i));
    EXPECT_EQ(*newest.record, expected);
    EXPECT_EQ(previous.record->level, 3);
    EXPECT_EQ(previous.record->actions.size(), 3u);
    // Levels 1 and 2 are gone, key and all: two headers are left, the newest's key and the
    // seven actions of levels 3 and 4.
    const int header = keysOfOne - 2;  // after level 1: its header, one action, the newest's key
    EXPECT_EQ(RecordKeys(saved), 2 * header + 1 + 3 + 4);
}

// A game killed mid-level loses at most the action under way: each is one write of its own,
// waiting for no transaction (the store has a write on disk when it returns).
TEST(RecordStore, EachActionIsOneWriteOfItsOwn) {
    engine::MemorySavedIntegers counted;
    RecordStore store(counted);
    store.Begin(Header(9));
    // Taken after Begin, so the header's own writes and commits stay out of the comparison.
    const int writes = counted.writes, commits = counted.commits;
    for (int i = 0; i < 5; ++i) store.Append(Tap(i, 1, i));
    EXPECT_EQ(counted.writes - writes, 5);
    EXPECT_EQ(counted.commits, commits) << "an action waited for a transaction";
}

TEST(RecordStore, ASavedRecordThatDoesNotReadIsRefusedWithALineSayingWhy) {
    struct Case {
        const char* what;
        const char* key;
        int64_t value;  // removed when negative and not an action
        const char* fault;
    };
    // Keys number the actions from 0 and faults from 1, so record0action1 is reported as action 2.
    // The ticks appended below are 10, 11 and 12; tick 1 in the third place falls behind 11.
    const Case cases[] = {
        {"a header field missing", "record0coins", -1, "the saved record has no coins"},
        {"another format", "record0format", 2, "the saved record is of format 2"},
        {"a seed past 32 bits", "record0seedrows", int64_t(1) << 32, "out of its range"},
        {"an action of no known kind", "record0action1", (int64_t(5) << 20) | (15 << 12),
         "action 2 of the saved record"},
        {"an action back in time", "record0action2", Tap(1, 1, 1).Packed(),
         "action 3 of the saved record comes before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With a new store for each case, the record lands under the record0 keys that the cases
        // spoil.
        engine::MemorySavedIntegers saved;
        RecordStore store(saved);
        store.Begin(Header(2));
        for (int i = 0; i < 3; ++i) store.Append(Tap(10 + i, 0, 1));
        if (std::string(c.key).find("action") == std::string::npos && c.value < 0)
            saved.Remove(c.key);
        else
            saved.Set(c.key, c.value);
        const RecordStore::Loaded newest = store.Newest();
        EXPECT_FALSE(newest.record);
        EXPECT_NE(newest.fault.find(c.fault), std::string::npos) << newest.fault;
    }
}
