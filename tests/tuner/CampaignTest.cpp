// The shipped campaign, played by the tuner's careful player through the real level scene:
// every level must be winnable, and what the deck deals must not hang on other draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarefulPlayer.h"
#include "GameRunner.h"
#include "HeadlessLevel.h"
#include "TunerSetup.h"
#include "WordOdds.h"
#include "data/GameDesignData.h"
#include "words/WordLists.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr uint32_t kSeedsTried = 20;

class ShippedCampaign : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string assets = LEXIDECK_TEST_ASSETS;
        fault = PrepareTunerGame(assets, assets + "/design.json", 1.0);
    }
    static inline std::optional<std::string> fault;
};

TEST_F(ShippedCampaign, LoadsAndEveryLevelIsWonByACarefulPlayerOnOneOfTheFirstSeeds) {
    ASSERT_FALSE(fault) << *fault;
    HeadlessLevel play(LEXIDECK_TEST_ASSETS, kFrame);
    EXPECT_GT(play.Words().AllWords().EntryCount(), 0u);
    WordOdds odds(play.Words(), GameDesignData::Get().lettersInRarityOrder);
    GameRunner runner(play, odds, GameDesignData::Get().jokerCardPrice);
    CarefulPlayer careful(odds, false);
    const int levels = static_cast<int>(GameDesignData::Get().levels.size());
    std::vector<int> neverWon;
    for (int level = 1; level <= levels; ++level) {
        bool won = false;
        for (uint32_t seed = 1; seed <= kSeedsTried && !won; ++seed) won = runner.Play(careful, level, seed).won;
        if (!won) neverWon.push_back(level);
    }
    EXPECT_TRUE(neverWon.empty()) << "levels never won: " << ::testing::PrintToString(neverWon);
}

// The letters that reach the hand over one game, moves chosen by the careful player; with
// extraDraws, the shared random source is drawn from after every move, as sounds and
// praise words do.
std::string DealtLetters(int level, uint32_t seed, int extraDraws) {
    HeadlessLevel play(LEXIDECK_TEST_ASSETS, kFrame);
    EXPECT_GT(play.Words().AllWords().EntryCount(), 0u);
    WordOdds odds(play.Words(), GameDesignData::Get().lettersInRarityOrder);
    CarefulPlayer careful(odds, false);
    play.Start(level, seed, 0);
    std::string letters;
    for (int turn = 0; turn < 60 && play.Playing(); ++turn) {
        const TableView table = play.View();
        if (!table.handLetter || !table.AnyTappable()) {
            play.Wait();
            continue;
        }
        const Move move = careful.Choose(table);
        if (move.kind != Move::Kind::Wait) letters += table.handLetter;
        play.Perform(move);
        for (int i = 0; i < extraDraws; ++i) play.SharedRandom().Value();
    }
    return letters;
}

TEST_F(ShippedCampaign, TheDeckDealsTheSameWhateverElseDrawsFromTheSharedRandomSource) {
    ASSERT_FALSE(fault) << *fault;
    for (int level : {3, 8}) {
        const std::string plain = DealtLetters(level, 5, 0);
        ASSERT_GE(plain.size(), 5u);
        EXPECT_EQ(DealtLetters(level, 5, 3), plain) << "level " << level;
    }
}

}  // namespace
