// The new record's defaults and the background rotation.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"

namespace {

// Covers the values a default-built GameDesignData starts with, then the choice of background
// picture. The saved index names the picture last shown: a call takes the one after it, wrapping
// at the end of the list, and stores the new index only when asked to save. The fixture puts a
// memory store into the engine, so the tests can set that index and see what was written.
TEST(GameDesignDataRecord, ANewRecordHasTheDefaults) {
    GameDesignData d;
    EXPECT_EQ(d.multiplierStartIndex, 2);
    EXPECT_EQ(d.scorePerWord, 50);
    EXPECT_EQ(d.jokerButtonAppearWhenBelow, 5);
    EXPECT_EQ(d.jokerCardPrice, 200);
    EXPECT_EQ(d.gameOverCardsPrice, 500);
    EXPECT_EQ(d.gameOverCardsBuyAmount, 5);
    EXPECT_EQ(d.lettersInRarityOrder, "ETAOINSRHDLUCMFYWGPBVKXQJZ");
    EXPECT_TRUE(d.levels.empty());
    EXPECT_TRUE(d.playerRanksInOrder.empty());
    EXPECT_FALSE(d.cardPrefab.IsSet());
}

class Backgrounds : public ::testing::Test {
protected:
    void SetUp() override {
        // The raw pointer is taken before the move because the engine owns the store afterwards;
        // `saved` is good only while `eng` keeps that store.
        auto store = std::make_unique<engine::MemorySavedIntegers>();
        saved = store.get();
        eng.services().saved = std::move(store);
        design.SetBackgroundSprites({"one", "two", "three"});
    }
    engine::Engine eng;
    engine::MemorySavedIntegers* saved = nullptr;
    GameDesignData design;
};

TEST_F(Backgrounds, SavingMovesOnePictureOnAndWraps) {
    std::vector<std::string> shown;
    std::vector<int64_t> index;
    for (int i = 0; i < 5; ++i) {
        shown.push_back(design.GetBackgroundSprite(true));
        index.push_back(saved->values.at("lastbackgroundkey"));
    }
    // With nothing saved the index counts as -1, so the first picture is entry 0; after index 2
    // comes 3, past the end, which wraps to 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three", "one", "two"}));
    EXPECT_EQ(index, (std::vector<int64_t>{0, 1, 2, 0, 1}));
}

TEST_F(Backgrounds, WithoutSavingTheNextPictureIsShownAndNothingMoves) {
    EXPECT_EQ(design.GetBackgroundSprite(false), "one");  // fresh install: entry 0
    EXPECT_FALSE(saved->Has("lastbackgroundkey"));
    saved->values["lastbackgroundkey"] = 1;
    // Saved index 1 means "two" was shown last, so entry 2 is next, and asking again gives the
    // same answer.
    EXPECT_EQ(design.GetBackgroundSprite(false), "three");
    EXPECT_EQ(design.GetBackgroundSprite(false), "three");
    EXPECT_EQ(saved->values.at("lastbackgroundkey"), 1);
}

TEST_F(Backgrounds, AnIndexOutsideTheListStartsOver) {
    // 2 is a valid index but the last one, so its successor falls off the list; 5 and -7 fit no
    // entry of three.
    for (int64_t stored : {5, 2, -7}) {
        saved->values["lastbackgroundkey"] = stored;
        EXPECT_EQ(design.GetBackgroundSprite(true), "one") << stored;
        EXPECT_EQ(saved->values.at("lastbackgroundkey"), 0) << stored;
    }
}

}  // namespace
