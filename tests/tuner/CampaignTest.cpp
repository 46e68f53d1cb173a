// The shipped campaign, played by the tuner's patient player, to whom it is fitted, through the
// real level scene: every level must be winnable, the first ones won every time, the levels
// from 30 neither a walk nor a wall; and what the deck deals must not hang on other draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarefulPlayer.h"
#include "PatientPlayer.h"
#include "GameRunner.h"
#include "HeadlessLevel.h"
#include "TunerSetup.h"
#include "WordOdds.h"
#include "data/GameDesignData.h"
#include "words/WordLists.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr uint32_t kSeedsTried = 20;
// The aims are 99% or more on levels 1 to 5 and 65 to 78% on average from level 30, measured
// over 1000 seeds a level; the few seeds played here may stray from them by a standard error
// or so (about 2.5 points over the 310 late games), hence the wider bounds.
constexpr int kEasyLevels = 5;
constexpr int kLateFrom = 30;
constexpr uint32_t kLateSeeds = 10;
constexpr double kLateMeanLeast = 0.62, kLateMeanMost = 0.80;

class ShippedCampaign : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string assets = LEXIDECK_TEST_ASSETS;
        fault = PrepareTunerGame(assets, assets + "/design.json", 1.0);
    }
    static inline std::optional<std::string> fault;
};

TEST_F(ShippedCampaign, LoadsAndEveryLevelIsWonByAPatientPlayerOnOneOfTheFirstSeeds) {
    ASSERT_FALSE(fault) << *fault;
    HeadlessLevel play(LEXIDECK_TEST_ASSETS, kFrame);
    EXPECT_GT(play.Words().AllWords().EntryCount(), 0u);
    WordOdds odds(play.Words(), GameDesignData::Get().lettersInRarityOrder);
    GameRunner runner(play, odds, GameDesignData::Get().jokerCardPrice);
    PatientPlayer patient(odds, false);
    const int levels = static_cast<int>(GameDesignData::Get().levels.size());
    std::vector<int> neverWon;
    for (int level = 1; level <= levels; ++level) {
        bool won = false;
        for (uint32_t seed = 1; seed <= kSeedsTried && !won; ++seed) won = runner.Play(patient, level, seed).won;
        if (!won) neverWon.push_back(level);
    }
    EXPECT_TRUE(neverWon.empty()) << "levels never won: " << ::testing::PrintToString(neverWon);
}

TEST_F(ShippedCampaign, APatientPlayerWinsLevelsOneToFiveOnEachOfTheFirstSeeds) {
    ASSERT_FALSE(fault) << *fault;
    HeadlessLevel play(LEXIDECK_TEST_ASSETS, kFrame);
    WordOdds odds(play.Words(), GameDesignData::Get().lettersInRarityOrder);
    GameRunner runner(play, odds, GameDesignData::Get().jokerCardPrice);
    PatientPlayer patient(odds, false);
    for (int level = 1; level <= kEasyLevels; ++level)
        for (uint32_t seed = 1; seed <= kSeedsTried; ++seed)
            EXPECT_TRUE(runner.Play(patient, level, seed).won) << "level " << level << ", seed " << seed;
}

TEST_F(ShippedCampaign, FromLevelThirtyAPatientPlayerWinsAboutTwoGamesInThree) {
    ASSERT_FALSE(fault) << *fault;
    HeadlessLevel play(LEXIDECK_TEST_ASSETS, kFrame);
    WordOdds odds(play.Words(), GameDesignData::Get().lettersInRarityOrder);
    GameRunner runner(play, odds, GameDesignData::Get().jokerCardPrice);
    PatientPlayer patient(odds, false);
    const int levels = static_cast<int>(GameDesignData::Get().levels.size());
    int games = 0, wins = 0;
    for (int level = kLateFrom; level <= levels; ++level)
        for (uint32_t seed = 1; seed <= kLateSeeds; ++seed, ++games) wins += runner.Play(patient, level, seed).won;
    ASSERT_GT(games, 0);
    const double mean = static_cast<double>(wins) / games;
    EXPECT_GE(mean, kLateMeanLeast);
    EXPECT_LE(mean, kLateMeanMost);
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
