// The statistics through real levels: a win and its streak, a loss, and cards bought after
// running out followed by a win, which counts the level once, as won.
#include <string>
#include <vector>

#include "data/PlayerStatistics.h"
#include "e2e/LevelPlay.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

namespace {

struct Counts {
    int32_t won, lost, streak, best;
};
void ExpectCounts(const Counts& c) {
    EXPECT_EQ(PlayerStatistics::LevelsWon(), c.won);
    EXPECT_EQ(PlayerStatistics::LevelsLost(), c.lost);
    EXPECT_EQ(PlayerStatistics::WinStreak(), c.streak);
    EXPECT_EQ(PlayerStatistics::BestStreak(), c.best);
}

// Plays the loaded level to its end and, after a win, opens the next one.
void WinAndGoOn(Play& play, const std::vector<Record>& records, int levelsFinishedAfter) {
    play.PlayToWin();
    ASSERT_EQ(play.Manager().state, State::Finished);
    play.runner.RunSeconds(3.2f);  // the finish panel, with room for its fade, counted from the last lift
    play.QueueFirstLetters(records, levelsFinishedAfter, u"S");
    ASSERT_TRUE(play.TapButton("Next Level"));
    play.runner.Step();
    play.runner.Step();
}

}  // namespace

TEST(StatisticsPlayTest, TwoWinsMakeAStreakALossEndsItAndTheWinsWordsAndCoinsAreCounted) {
    // Levels 1 and 2 are won by a careful player; level 3 is lost with no coins for more
    // cards (the player's coins are spent beforehand), so the retry comes at once.
    const std::vector<Record> records = {{{3, 4}, {1, 1}, 20}, {{3}, {2}, 20}, {{3, 4}, {1, 1}, 4}};
    Play play(records, 0, 0, u"S");
    play.runner.Step();
    WinAndGoOn(play, records, 1);
    ExpectCounts({1, 0, 1, 1});
    EXPECT_EQ(PlayerStatistics::WordsCollected(), 2);
    EXPECT_EQ(PlayerStatistics::BestLevelScore(), 100);
    EXPECT_EQ(PlayerStatistics::CoinsEarned(), 100);
    EXPECT_EQ(PlayerStatistics::LongestWord(), "stop");
    EXPECT_EQ(PlayerStatistics::LongestWords(), (std::vector<std::string>{"stop", "tea"}));

    ASSERT_EQ(play.Manager().CurrentLevelAsInt(), 2);
    WinAndGoOn(play, records, 2);
    ExpectCounts({2, 0, 2, 2});
    EXPECT_EQ(PlayerStatistics::WordsCollected(), 4);
    EXPECT_EQ(PlayerStatistics::CoinsEarned(), 200);

    ASSERT_EQ(play.Manager().CurrentLevelAsInt(), 3);
    play.saved->Set(GameData::TOTAL_PLAYER_CURRENCY, 0);
    play.PlayToLose();
    ASSERT_EQ(play.Manager().state, State::Over);
    ExpectCounts({2, 1, 0, 2});
    EXPECT_EQ(PlayerStatistics::CoinsEarned(), 200) << "a lost level earns nothing";
    EXPECT_EQ(PlayerStatistics::BestLevelScore(), 100);
    EXPECT_EQ(play.SavedValue(GameData::LEVELS_FINISHED_KEY), 2);
}

TEST(StatisticsPlayTest, CardsBoughtAfterRunningOutAndThenAWinCountTheLevelAsWonOnly) {
    const std::vector<Record> records = {{{3}, {1}, 20}, {{3, 4}, {1, 1}, 4}};
    Play play(records, 1, 800, u"S", nullptr, [](GameDesignData& d) {
        d.gameOverCardsPrice = 400;
        d.gameOverCardsBuyAmount = 30;
    });
    play.saved->Set(PlayerStatistics::WIN_STREAK_KEY, 3);
    play.saved->Set(PlayerStatistics::BEST_STREAK_KEY, 3);
    play.runner.Step();
    play.PlayToLose();
    ASSERT_EQ(play.Manager().state, State::Over);
    play.runner.Step();
    ExpectCounts({0, 0, 3, 3});  // the screen's offer is up: nothing lost yet
    ASSERT_TRUE(play.TapButton("+30 Cards"));
    play.PlayToWin();
    ASSERT_EQ(play.Manager().state, State::Finished);
    ExpectCounts({1, 0, 4, 4});
}

TEST(StatisticsPlayTest, RetryingOnTheGameOverScreenCountsOneLossWithTheWordsCollected) {
    // Six helpful cards spell "tea" three times, a word short of the row's target.
    const std::vector<Record> records = {{{3}, {4}, 6}};
    Play play(records, 0, 900, u"S");
    play.runner.Step();
    play.PlayToWin();
    ASSERT_EQ(play.Manager().state, State::Over);
    play.runner.Step();
    ASSERT_TRUE(play.TapButton("Retry"));
    ExpectCounts({0, 1, 0, 0});
    EXPECT_EQ(PlayerStatistics::WordsCollected(), 3);
    EXPECT_EQ(PlayerStatistics::LongestWords(), std::vector<std::string>{"tea"});
    EXPECT_EQ(PlayerStatistics::CoinsEarned(), 0);
    play.QueueFirstLetters(records, 0, u"S");
    play.runner.RunSeconds(2.6f);
    EXPECT_EQ(PlayerStatistics::LevelsLost(), 1) << "counted once, not again by the reload";
}
