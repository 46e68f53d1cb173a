// The joker offer in real play: a player who presses the deck holds a stack in the hand,
// and the offer must follow the cards left while that stack runs down with the deck at 0,
// leave with the level's end and never stand there when the coins no longer pay for it.
#include "e2e/LevelPlay.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

namespace {

// One four-letter row that needs more words than ten cards can make: the level is lost.
const std::vector<Record> kRecords = {{{4}, {5}, 10}};
constexpr int kOfferFrom = 5;  // the default design's cards left for the offer

bool OfferShown(Play& play) { return play.Pack().jokerBuyButton->ActiveInHierarchy(); }

// Presses the deck until it is spent: the whole deck but the first card lies under the hand.
void HoldTheWholeDeck(Play& play) {
    play.runner.Step();
    while (play.Pack().RemainingCardsInDeck() > 0) {
        play.runner.Tap(Play::ScreenPos(*play.Pack().packPoint));
        play.runner.Step();
    }
    ASSERT_EQ(play.Pack().RemainingCardsAmount(), 9);
}

// Taps or drags each hand card onto the row until the level is lost, checking on every
// frame on the way that the offer stands exactly while few enough cards are left.
void RunTheStackDown(Play& play, bool byDrags = false) {
    int offeredFrames = 0;
    std::vector<int> wrongAt;  // cards left on the frames where the offer was wrong
    for (int frame = 0; frame < 2000 && play.Manager().state == State::Playing; ++frame) {
        const int left = play.Pack().RemainingCardsAmount();
        if (left >= 0 && OfferShown(play) != (left <= kOfferFrom)) wrongAt.push_back(left);
        offeredFrames += OfferShown(play);
        if (play.HandCard() && play.Playable(0) && !play.AnyCardGliding()) {
            if (byDrags) play.DragHandToRow(0);
            else play.TapRow(0);
        }
        play.runner.Step();
    }
    EXPECT_TRUE(wrongAt.empty()) << "offer wrong with these cards left: " << ::testing::PrintToString(wrongAt);
    EXPECT_GT(offeredFrames, 0);
    ASSERT_EQ(play.Manager().state, State::Over);
}

}  // namespace

TEST(JokerOfferTest, AHeldStackRunningDownBringsTheOfferAndTheLossTakesItAway) {
    for (bool byDrags : {false, true}) {
        SCOPED_TRACE(byDrags ? "by drags" : "by taps");
        Play play(kRecords, 0, 1000, u"S");
        HoldTheWholeDeck(play);
        RunTheStackDown(play, byDrags);
        for (int i = 0; i < 90; ++i) {
            EXPECT_FALSE(OfferShown(play)) << "behind the game-over screen, frame " << i;
            play.runner.Step();
        }
        EXPECT_NE(play.Find<GameOverUI>(), nullptr);
    }
}

TEST(JokerOfferTest, AfterExtraCardsThatLeaveTooFewCoinsNoOfferStands) {
    // 600 pays for the joker, and for the extra cards (500), which leave 100.
    Play play(kRecords, 0, 600, u"S");
    HoldTheWholeDeck(play);
    RunTheStackDown(play);
    play.runner.Step();
    ASSERT_TRUE(play.TapButton("+5 Cards"));
    play.runner.Step();
    ASSERT_EQ(play.Manager().state, State::Playing);
    ASSERT_LE(play.Pack().RemainingCardsAmount(), kOfferFrom);
    ASSERT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), 100);
    play.runner.RunSeconds(1);
    EXPECT_FALSE(OfferShown(play));

    PlayerCard* hand = play.HandCard();
    play.runner.Tap(Play::ScreenPos(*play.Pack().jokerBuyButton));
    play.runner.Step();
    EXPECT_EQ(play.HandCard(), hand) << "a tap where the button stood";
    EXPECT_EQ(play.Pack().JokersBoughtAmount(), 0);
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), 100);
}
