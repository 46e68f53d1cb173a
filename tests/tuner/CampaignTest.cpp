// The shipped campaign, played by the tuner's patient player, to whom it is fitted, through the
// real level scene: every level must be winnable, the first ones won every time, the levels
// from 30 neither a walk nor a wall; and what the deck deals must not hang on other draws.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tuner/PreparedTunerGame.h"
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

class ShippedCampaign : public PreparedTunerGame {};

TEST_F(ShippedCampaign, LoadsAndEveryLevelIsWonByAPatientPlayerOnOneOfTheFirstSeeds) {
    ASSERT_FALSE(fault) << *fault;
    HeadlessLevel play(LEXIDECK_TEST_ASSETS, kFrame);
    EXPECT_GT(play.Words().AllWords().EntryCount(), 0u);
    WordOdds odds(play.Words(), GameDesignData::Get().lettersInRarityOrder);
    GameRunner runner(play, odds, GameDesignData::Get().jokerCardPrice, GameDesignData::Get().undoPrice);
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
    GameRunner runner(play, odds, GameDesignData::Get().jokerCardPrice, GameDesignData::Get().undoPrice);
    PatientPlayer patient(odds, false);
    for (int level = 1; level <= kEasyLevels; ++level)
        for (uint32_t seed = 1; seed <= kSeedsTried; ++seed)
            EXPECT_TRUE(runner.Play(patient, level, seed).won) << "level " << level << ", seed " << seed;
}

TEST_F(ShippedCampaign, FromLevelThirtyAPatientPlayerWinsAboutTwoGamesInThree) {
    ASSERT_FALSE(fault) << *fault;
    HeadlessLevel play(LEXIDECK_TEST_ASSETS, kFrame);
    WordOdds odds(play.Words(), GameDesignData::Get().lettersInRarityOrder);
    GameRunner runner(play, odds, GameDesignData::Get().jokerCardPrice, GameDesignData::Get().undoPrice);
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

// One game as the player saw it, moves chosen by the careful player (buying a joker when
// one is offered for a card that fits nowhere): the rows and the hand after every move.
// Between moves the shared random source and the looks' stream are drawn from, each
// `extraDraws` times, as sounds, praise words and animations do.
struct Seen {
    std::string table;
    int jokers = 0;
};
Seen PlayedGame(int level, uint32_t seed, int extraDraws) {
    HeadlessLevel play(LEXIDECK_TEST_ASSETS, kFrame);
    EXPECT_GT(play.Words().AllWords().EntryCount(), 0u);
    WordOdds odds(play.Words(), GameDesignData::Get().lettersInRarityOrder);
    CarefulPlayer careful(odds, true);
    play.Start(level, seed, GameDesignData::Get().jokerCardPrice);
    Seen seen;
    for (int turn = 0; turn < 80 && play.Playing(); ++turn) {
        const TableView table = play.View();
        if (!table.handLetter || !table.AnyTappable()) {
            play.Wait();
            continue;
        }
        seen.table += table.handLetter;
        for (const RowView& row : table.rows) seen.table += " " + row.letters;
        seen.table += "\n";
        play.Perform(careful.Choose(table));
        for (int i = 0; i < extraDraws; ++i) {
            play.SharedRandom().Value();
            play.LooksRandom().Value();
        }
    }
    seen.table += "collected " + play.CollectedWords();
    seen.jokers = play.JokersBought();
    return seen;
}

// The rows' first letters, the deals and the letters jokers turn into are the rules' own
// draws: nothing else that draws may change them.
TEST_F(ShippedCampaign, TheRulesDrawTheSameWhateverElseDraws) {
    ASSERT_FALSE(fault) << *fault;
    int jokers = 0;
    const std::pair<int, uint32_t> games[] = {{2, 7}, {6, 8}, {11, 3}, {8, 5}, {20, 6}, {33, 5}};
    for (auto [level, seed] : games) {
        const Seen plain = PlayedGame(level, seed, 0);
        ASSERT_GE(plain.table.size(), 20u);
        EXPECT_EQ(PlayedGame(level, seed, 3).table, plain.table) << "level " << level << ", seed " << seed;
        jokers += plain.jokers;
    }
    EXPECT_GT(jokers, 0) << "no game bought a joker, so the joker's letter went untested";
}

}  // namespace
