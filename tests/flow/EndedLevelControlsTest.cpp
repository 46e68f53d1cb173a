// After a win or a loss the level's own controls (restart, deck, joker) do nothing: the
// win's celebration leads to the finish screen, the loss to its own retry.
#include "e2e/LevelPlay.h"
#include "flow/GameClockHolds.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

namespace {

struct Controls {
    int deckCounter;
    int handCards;
    int64_t currency;
};

int HandCards(Play& play) {
    PlayerCardEmptySlot* hand = play.Pack().EmptySlot();
    return hand ? (hand->HasCard() ? 1 : 0) + hand->AdditionalCardsCount() : 0;
}

Controls Snapshot(Play& play) {
    return {play.Pack().RemainingCardsInDeck(), HandCards(play), play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY)};
}

// Presses the deck, the joker button (shown for the occasion), the restart and the pause.
void PressEveryLevelControl(Play& play) {
    play.runner.Tap(Play::ScreenPos(*play.Pack().packPoint));
    play.Pack().jokerBuyButton->SetActive(true);
    play.runner.Step();
    ASSERT_TRUE(play.TapButtonNamed("JokerBuyButton"));
    ASSERT_TRUE(play.TapButtonNamed("Restart"));
    ASSERT_TRUE(play.TapButtonNamed("Pause"));
}

void ExpectUnchanged(Play& play, const Controls& before) {
    const Controls now = Snapshot(play);
    EXPECT_EQ(now.deckCounter, before.deckCounter) << "the deck dealt";
    EXPECT_EQ(now.handCards, before.handCards);
    EXPECT_EQ(now.currency, before.currency) << "the joker was sold";
    EXPECT_FALSE(GameClockHolds::IsPaused()) << "the pause opened over an ended level";
}

}  // namespace

TEST(EndedLevelControlsTest, DuringTheWinsCelebrationNothingButTheFinishScreenComes) {
    const std::vector<Record> records = {{{3}, {1}, 20}, {{3, 4}, {1, 1}, 40}};
    Play play(records, 1, 1000, u"S");
    play.runner.Step();
    play.PlayToWin();
    ASSERT_EQ(play.Manager().state, State::Finished);
    ASSERT_GE(play.Pack().RemainingCardsInDeck(), 1) << "the deck could still deal";
    GameManager* manager = &play.Manager();
    const Controls before = Snapshot(play);

    PressEveryLevelControl(play);
    play.runner.Step();
    ASSERT_EQ(&play.Manager(), manager) << "the restart control reloaded the level";
    ExpectUnchanged(play, before);
    play.runner.RunSeconds(3.0f);
    EXPECT_NE(play.Find<FinishCanvas>(), nullptr);
    EXPECT_EQ(&play.Manager(), manager);
}

TEST(EndedLevelControlsTest, AfterALossOnlyTheRetryRestartsTheLevel) {
    // 300 buys a joker but not the extra cards: the screen retries at once and the level
    // stays on screen, its controls in reach, until the restart.
    const std::vector<Record> records = {{{3}, {1}, 20}, {{3, 4}, {1, 1}, 4}};
    Play play(records, 1, 300, u"S");
    play.runner.Step();
    play.PlayToLose();
    ASSERT_EQ(play.Manager().state, State::Over);
    ASSERT_EQ(play.Find<GameOverUI>(), nullptr);
    GameManager* manager = &play.Manager();
    const Controls before = Snapshot(play);

    PressEveryLevelControl(play);
    play.runner.Step();
    ASSERT_EQ(&play.Manager(), manager) << "the restart control reloaded the level";
    ExpectUnchanged(play, before);
    play.QueueFirstLetters(records, 1, u"S");
    play.runner.RunSeconds(2.6f);
    EXPECT_NE(&play.Manager(), manager) << "the retry's own restart";
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), 300);
}

TEST(EndedLevelControlsTest, ACardHeldWhenTheWonLevelIsPutAwayIsLetGo) {
    const std::vector<Record> records = {{{3}, {1}, 20}, {{3, 4}, {1, 1}, 40}};
    Play play(records, 1, 0, u"S");
    play.runner.Step();
    play.PlayToWin();
    ASSERT_EQ(play.Manager().state, State::Finished);
    play.runner.Step();
    PlayerCard* card = play.HandCard();
    ASSERT_NE(card, nullptr);
    PlayerCardEmptySlot* hand = play.Pack().EmptySlot();
    const engine::Vec2 from = Play::ScreenPos(card->object());
    play.runner.Press(from);
    play.runner.MoveTo(from + engine::Vec2{0, 80});
    auto* drag = card->GetComponent<DraggableCard>();
    ASSERT_TRUE(drag && drag->IsDragging()) << "picked up during the celebration";

    // Held on until the finish screen replaces the level.
    play.runner.RunSeconds(3.0f);
    ASSERT_NE(play.Find<FinishCanvas>(), nullptr);
    ASSERT_FALSE(play.Manager().CurrentLevel()->object().ActiveSelf());
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(hand->CurrentCard(), card) << "back on the hand slot of the level put away";

    // The rest of that gesture no longer reaches the card.
    play.runner.MoveTo(from + engine::Vec2{0, 300});
    play.runner.Release(from + engine::Vec2{0, 300});
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(hand->CurrentCard(), card);
}
