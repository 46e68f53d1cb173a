// The steady winner's walk: coins come only from wins, a joker is bought only with its price
// in hand, and a level is replayed until won.
#include <gtest/gtest.h>

#include "SteadyWinner.h"

namespace {

GameRecord Game(bool won, int words, int jokers) {
    GameRecord g;
    g.won = won;
    g.words = words;
    g.jokers = jokers;
    return g;
}

TEST(SteadyWinnerTest, BuysAJokerOnlyOnceItsWinsHavePaidForOne) {
    // Every game is won with two words (100 coins); with money the player buys one joker.
    const std::vector<std::vector<GameRecord>> games(4, {Game(true, 2, 0)});
    const std::vector<std::vector<GameRecord>> jokerGames(4, {Game(true, 2, 1)});
    const auto walk = SteadyWinner(games, jokerGames, 150, 50).Walk(3, 7);
    ASSERT_EQ(walk.size(), 4u);
    const double coins[] = {0, 100, 200, 150}, jokers[] = {0, 0, 1, 1};
    for (size_t i = 0; i < walk.size(); ++i) {
        EXPECT_EQ(walk[i].level, static_cast<int>(i + 1));
        EXPECT_DOUBLE_EQ(walk[i].coinsAtStart, coins[i]) << "level " << i + 1;
        EXPECT_DOUBLE_EQ(walk[i].jokers, jokers[i]) << "level " << i + 1;
        EXPECT_DOUBLE_EQ(walk[i].games, 1);
    }
    EXPECT_DOUBLE_EQ(SteadyWinner::JokersALevelFrom(walk, 3), 1);
    EXPECT_DOUBLE_EQ(SteadyWinner::JokersALevelFrom(walk, 1), 0.5);
}

TEST(SteadyWinnerTest, ReplaysALevelUntilWonAndALossBringsNothing) {
    // Level 1 is won one game in two; level 2 never, so its walk gives up and earns nothing.
    const std::vector<std::vector<GameRecord>> games{
        {Game(false, 1, 0), Game(true, 2, 0)}, {Game(false, 3, 0)}, {Game(true, 2, 0)}};
    const auto walk = SteadyWinner(games, games, 1000, 50).Walk(4000, 1);
    EXPECT_NEAR(walk[0].games, 2.0, 0.1);
    EXPECT_DOUBLE_EQ(walk[1].coinsAtStart, 100);
    EXPECT_GT(walk[1].games, 10);
    EXPECT_DOUBLE_EQ(walk[2].coinsAtStart, 100);
}

}  // namespace
