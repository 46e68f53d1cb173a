// The saved keys, their defaults, the flags, and the starting-letter rotation.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TempDir.h"
#include "data/GameData.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"

namespace {

// Pins down how the GameData accessors map onto the integer store behind `saved`: which key each
// uses, what a missing key reads as, and how stored values outside the expected range come back.
// The tests also compare and edit `saved->values` directly, so the stored entry is checked as well
// as the returned value. The starting letter differs from the rest, since asking for it also moves
// a saved position on.
class GameDataTest : public MemoryStoreTest {};

TEST_F(GameDataTest, IntegersUseTheirExactKeysAndDefaults) {
    struct Case {
        const char* key;
        int32_t fallback;
        std::function<int32_t()> get;
        std::function<void(int32_t)> set;
    } cases[] = {
        {"totalplayercurrency", 0, GameData::TotalPlayerCurrency, GameData::SetTotalPlayerCurrency},
        {"totalplayerscorekey", 0, GameData::TotalPlayerScore, GameData::SetTotalPlayerScore},
        {"levelsfinishedkey", 0, GameData::LevelsFinished, GameData::SetLevelsFinished},
        {"lastbackgroundkey", -1, GameData::LastBackgroundColorIndexUsed, GameData::SetLastBackgroundColorIndexUsed},
        {"lastknownscoreinrankprogresskey", 0, GameData::LastKnownScoreInRankProgress,
         GameData::SetLastKnownScoreInRankProgress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), c.fallback);
        EXPECT_FALSE(saved->Has(c.key));  // reading a default writes nothing
        // -7 differs from both defaults, 0 and -1, so a getter that still fell back would fail
        // here.
        c.set(-7);
        EXPECT_EQ(saved->values.at(c.key), -7);
        EXPECT_EQ(c.get(), -7);
        // Written behind the setter's back: the getter has to read the store again, not a value
        // remembered from the set.
        saved->values[c.key] = 123;
        EXPECT_EQ(c.get(), 123);
    }
    // One entry per case, so no setter wrote under a second key.
    EXPECT_EQ(saved->values.size(), 5u);
}

TEST_F(GameDataTest, FlagsStoreOneOrZeroAndReadAnyOtherValueAsTrue) {
    struct Case {
        const char* key;
        std::function<bool()> get;
        std::function<void(bool)> set;
    } cases[] = {
        {"tutorialbasicskey", GameData::IsTutorialBasicsCompleted, GameData::SetIsTutorialBasicsCompleted},
        {"tutorialearlycollectkey", GameData::IsTutorialEarlyCollectCompleted,
         GameData::SetIsTutorialEarlyCollectCompleted},
        {"tutorialjokerkey", GameData::IsTutorialJokerCompleted, GameData::SetIsTutorialJokerCompleted},
        {"tutorialtargetkey", GameData::IsTutorialTargetCompleted, GameData::SetIsTutorialTargetCompleted},
        {"tutorialunknownwordkey", GameData::IsTutorialUnknownWordCompleted,
         GameData::SetIsTutorialUnknownWordCompleted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(c.get());
        c.set(true);
        EXPECT_EQ(saved->values.at(c.key), 1);
        c.set(false);
        EXPECT_EQ(saved->values.at(c.key), 0);
        EXPECT_FALSE(c.get());
        // 2 and -1 rule out a getter that compares with 1 or tests for above zero; only 0 and a
        // missing key read as false.
        saved->values[c.key] = 2;
        EXPECT_TRUE(c.get());
        saved->values[c.key] = -1;
        EXPECT_TRUE(c.get());
    }
}

TEST_F(GameDataTest, ValuesBeyondThirtyTwoBitsAreClampedNotWrapped) {
    // The low 32 bits of 2^40 are zero, so a plain narrowing would read as 0 instead of the limit.
    saved->values["totalplayerscorekey"] = int64_t{1} << 40;
    EXPECT_EQ(GameData::TotalPlayerScore(), INT32_MAX);
    saved->values["totalplayerscorekey"] = -(int64_t{1} << 40);
    EXPECT_EQ(GameData::TotalPlayerScore(), INT32_MIN);
}

TEST_F(GameDataTest, StartingLettersRotateWithoutAGapAndSaveTheirPosition) {
    std::u16string letters;
    std::vector<int64_t> positions;
    for (int i = 0; i < 32; ++i) {
        letters += GameData::GetNextStartingLetter();
        // at() throws on a missing key, so the position must be saved from the first call on.
        positions.push_back(saved->values.at("lastfirstletterusedkey"));
    }
    EXPECT_EQ(letters, u"TAOSHLDCMFPGWRBTAOSHLDCMFPGWRBTA");
    // 1..15, then back to 1 with the first letter.
    EXPECT_EQ(positions[0], 1);
    EXPECT_EQ(positions[14], 15);
    EXPECT_EQ(positions[15], 1);
    EXPECT_EQ(positions[16], 2);
}

TEST_F(GameDataTest, AnOutOfRangeSavedPositionRestartsTheRotation) {
    // The saved position is the index of the next letter. With 15 letters, 0 to 14 are usable, so
    // 15 is what a finished round leaves behind and the others are damage.
    for (int64_t stored : {15, 99, -1, -40}) {
        saved->values["lastfirstletterusedkey"] = stored;
        EXPECT_EQ(GameData::GetNextStartingLetter(), u'T') << stored;
        EXPECT_EQ(saved->values.at("lastfirstletterusedkey"), 1) << stored;
    }
    saved->values["lastfirstletterusedkey"] = 14;
    EXPECT_EQ(GameData::GetNextStartingLetter(), u'B');
}

}  // namespace
