// The banner that opens every level after the first ("Find 2 words", the deck's cards) lies
// over the first row: while it is up no tap reaches the level, and it leaves within a second.
#include "e2e/LevelPlay.h"
#include "ui/TargetIntroCanvas.h"

using levelplay::Play;

TEST(LevelIntroTest, TheBannerTakesTapsForASecondThenLeavesAndCountsWhatTheDeckShows) {
    Play play({{{3}, {1}, 20}, {{3, 3}, {1, 1}, 16}}, 1, 0);
    // The first deal helps the first row, so the card played there stays.
    play.random->QueueValue(0.9f);
    play.random->QueueInt(0, 2, 0);
    play.runner.Step();
    auto* intro = play.Manager().CurrentLevel()->object().FindInDescendants<TargetIntroCanvas>();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->container);
    EXPECT_EQ(intro->targetScoreTextMesh->text, "Find 2 words");
    EXPECT_EQ(play.Pack().RemainingCardsInDeck(), 15);
    EXPECT_EQ(intro->cardsAmountTextMesh->text, "15 cards in the deck");

    // A tap on the first row's open slot while the banner is up places nothing.
    play.runner.RunSeconds(0.3f);
    ASSERT_TRUE(intro->container);
    PlayerCard* hand = play.HandCard();
    ASSERT_NE(hand, nullptr);
    play.TapRow(0);
    play.runner.Step();
    EXPECT_EQ(play.HandCard(), hand) << "the card stays in the hand";
    EXPECT_EQ(play.Row(0).CurrentWordAsString().size(), 1u);

    // By one second in it has gone, and the same tap plays the card.
    play.runner.RunSeconds(0.7f);
    EXPECT_FALSE(intro->container) << "the banner leaves within a second";
    play.TapRow(0);
    play.runner.Step();
    EXPECT_EQ(play.Row(0).CurrentWordAsString().size(), 2u);
}
