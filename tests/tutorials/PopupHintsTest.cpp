/*
 * Steps a real level frame by frame and checks when the popup hints start, stop the game clock,
 * show their popup and button, and finish. A test makes a hint from its template, brings about
 * what the hint waits for (the joker button, a blacked-out card), lets time run and presses
 * Continue. Once the clock has stopped, the rest of the sequence goes by real time. A finished
 * hint has set its completed flag in GameData and is gone from the world, while one held back has
 * done neither and can still start later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HintFixture.h"

using hinttest::HintFixture;
using hinttest::LevelSetup;
using State = GameManager::GameState;

namespace {

// Steps frame by frame until the game clock stops; returns the game seconds it ran.
double GameSecondsUntilClockStops(HintFixture& f, double maxReal = 5) {
    double start = f.world.clock().time;
    // The limit counts real time, so the loop ends even if no hint ever stops the clock. The
    // result is then about five seconds, which a caller expecting 0.2 reports as a failure.
    double realStart = f.world.clock().realTime;
    while (f.TimeScale() != 0 && f.world.clock().realTime - realStart < maxReal) f.runner.Step();
    return f.world.clock().time - start;
}

// Switches the button on directly, without the coins or the short deck an offer needs, so that a
// test can give the hint its trigger in a state where the level might not offer a joker.
void ShowJokerButton(HintFixture& f) { f.Pack().jokerBuyButton->SetActive(true); }

}  // namespace

// --- Joker -------------------------------------------------------------------------------------

TEST(JokerHint, PausesAfterPointTwoSecondsOfPlayThenShowsThePopupAndLaterTheButton) {
    HintFixture f;
    auto* hint = f.Make<Tutorial_Joker>(content::MakeTutorialJokerTemplate());
    f.runner.RunSeconds(1);
    ASSERT_FALSE(f.Pack().jokerBuyButton->ActiveSelf());
    EXPECT_FALSE(hint->IsTutorialTriggered());
    EXPECT_FALSE(HintFixture::Shown(hint->container));

    // OfferJoker ends with a frame of its own, and within it the button must appear and the hint
    // must notice it.
    f.OfferJoker();
    ASSERT_TRUE(f.Pack().jokerBuyButton->ActiveSelf());
    ASSERT_TRUE(hint->IsTutorialTriggered());
    // The stop is only seen between frames, so the measured time may be off by one frame, plus a
    // little for rounding.
    EXPECT_NEAR(GameSecondsUntilClockStops(f), 0.2, f.runner.FrameSeconds() + 1e-4);
    EXPECT_FALSE(HintFixture::Shown(hint->container));

    // The two runs bracket the popup's one second: still hidden after 0.95, shown after 1.05. One
    // more second makes 2.05, just past the two seconds at which the button is due.
    f.runner.RunSeconds(0.95f);
    EXPECT_FALSE(HintFixture::Shown(hint->popupObject));
    f.runner.RunSeconds(0.1f);
    EXPECT_TRUE(HintFixture::Shown(hint->popupObject)) << "a second of real time after the pause";
    EXPECT_FALSE(HintFixture::ButtonShown(*hint));
    f.runner.RunSeconds(1);
    EXPECT_TRUE(HintFixture::ButtonShown(*hint)) << "two seconds after the pause";
    EXPECT_EQ(f.TimeScale(), 0);

    f.PressContinue(*hint);
    f.runner.Step();
    EXPECT_EQ(f.TimeScale(), 1);
    EXPECT_TRUE(GameData::IsTutorialJokerCompleted());
    EXPECT_TRUE(f.All<Tutorial_Joker>().empty());
}

TEST(JokerHint, DoesNotStartUnlessPlayingOrOutsideTheLevel) {
    for (State state : {State::Waiting, State::Over, State::Finished}) {
        SCOPED_TRACE(static_cast<int>(state));
        HintFixture f;
        auto* hint = f.Make<Tutorial_Joker>(content::MakeTutorialJokerTemplate());
        // The hint gets a frame in the level before the state is changed by hand. With the button
        // forced on after that, the state is what has to hold the hint back.
        f.runner.Step();
        f.Manager().state = state;
        ShowJokerButton(f);
        f.runner.RunSeconds(2);
        EXPECT_FALSE(hint->IsTutorialTriggered());
        EXPECT_EQ(f.TimeScale(), 1);
    }
    HintFixture f;
    auto* hint = f.Make<Tutorial_Joker>(content::MakeTutorialJokerTemplate());
    f.runner.Step();
    // A Ref turns empty when its object is destroyed, which a plain pointer would not show. The
    // hint itself outlives the load because Make keeps it across scenes.
    engine::Ref<engine::Object> button = f.Pack().jokerBuyButton;
    f.LoadScene("MainMenu");
    EXPECT_FALSE(button) << "the level's button went with its scene";
    f.runner.RunSeconds(1);
    EXPECT_FALSE(hint->IsTutorialTriggered());
}

TEST(JokerHint, WhileItHasTheClockStoppedNothingInTheLevelTakesInput) {
    HintFixture f;
    auto* hint = f.Make<Tutorial_Joker>(content::MakeTutorialJokerTemplate());
    f.runner.Step();
    // The deck is already short enough for an offer and lacks only the coins. Setting them later
    // brings the offer at a chosen moment, in the middle of a drag.
    f.RunDeckDownTo(5);  // no coins yet: no offer
    f.runner.RunSeconds(1);
    ASSERT_FALSE(hint->IsTutorialTriggered());
    PlayerCard* card = f.Hand().CurrentCard();
    const engine::Vec2 cardAt = f.WorldPos(card->object());
    const engine::Vec2 open = f.SlotPos(0, 1);
    engine::Object* restart = nullptr;
    for (auto* button : f.Level().gameCanvas->object().FindAllInDescendants<engine::Button>())
        if (button->object().name == "Restart") restart = &button->object();
    ASSERT_NE(restart, nullptr);

    // A drag begun before the pause goes back to the hand, and its release places nothing.
    f.runner.Press(cardAt);
    // Halfway to the slot the card is clearly being dragged but is not yet over a place where it
    // could be put.
    f.runner.MoveTo((cardAt + open) * 0.5f);
    GameData::SetTotalPlayerCurrency(1000);  // the offer comes with the coins
    // Called only to step up to the pause; the time it returns does not matter here. The popup's
    // container is still hidden at that point, so what blocks the input below must be the stopped
    // clock and not something lying over the level.
    GameSecondsUntilClockStops(f);
    ASSERT_FALSE(HintFixture::Shown(hint->container)) << "nothing covers the level yet";
    f.runner.Step();
    EXPECT_EQ(f.Hand().CurrentCard(), card) << "back by the next frame";
    f.runner.MoveTo(open);
    f.runner.Release(open);
    EXPECT_FALSE(f.Slot(0, 1).HasCard());

    // Each press below has something that would give it away: the slot and the hand for the tap
    // and the drag, the counter for the deck, the coins for the joker button, and the manager's
    // identity for the restart.
    GameManager* manager = &f.Manager();
    const int counter = f.Pack().RemainingCardsInDeck();
    f.runner.Tap(open);
    f.runner.Drag(cardAt, open);
    f.runner.Tap(f.WorldPos(*f.Pack().packPoint));
    f.runner.Tap(f.WorldPos(*f.Pack().jokerBuyButton));
    f.runner.Tap(f.WorldPos(*restart));
    f.runner.Step();
    EXPECT_FALSE(f.Slot(0, 1).HasCard());
    EXPECT_EQ(f.Hand().CurrentCard(), card);
    EXPECT_EQ(f.Pack().RemainingCardsInDeck(), counter);
    EXPECT_EQ(GameData::TotalPlayerCurrency(), 1000);
    EXPECT_EQ(&f.Manager(), manager);

    f.runner.RunSeconds(2);
    f.PressContinue(*hint);
    // The same tap that did nothing during the pause now places the card, which shows that the
    // earlier taps were aimed at the right spot.
    f.runner.Tap(open);
    EXPECT_EQ(f.Slot(0, 1).CurrentCard(), card) << "with the clock running the level plays again";
}

TEST(JokerHint, AnOfferThatTheLevelsEndTakesAwayBringsNoPopupAndTheHintWaitsForTheNext) {
    // The offer stands from the first deal (one card to come); the level ends before the
    // hint's first wait is over.
    const std::vector<std::pair<const char*, std::function<void(HintFixture&)>>> endings = {
        {"lost", [](HintFixture& f) { f.RunDeckDownTo(-1); }},
        {"won", [](HintFixture& f) { f.PlaceWord(0, u"ree"); }},
    };
    // The lost case plays every card away. The won case adds "ree" to the row's first letter, t,
    // and so completes "tree".
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        HintFixture f({.cardPackSize = 2, .currency = 1000});
        auto* hint = f.Make<Tutorial_Joker>(content::MakeTutorialJokerTemplate());
        f.runner.Step();
        ASSERT_TRUE(f.Pack().jokerBuyButton->ActiveSelf());
        ASSERT_TRUE(hint->IsTutorialTriggered());
        end(f);
        f.runner.Step();
        ASSERT_NE(f.Manager().state, State::Playing);
        // Checked after every frame, because a popup or a pause that came and went would not show
        // in a single check at the end.
        for (int i = 0; i < 120; ++i) {
            f.runner.Step();
            ASSERT_FALSE(HintFixture::Shown(hint->container)) << "over the level's end";
            ASSERT_EQ(f.TimeScale(), 1) << "the ending stopped";
        }
        // The same hint object has to survive, untriggered and with its flag unset; otherwise the
        // player would never get the explanation at a later offer.
        EXPECT_EQ(f.One<Tutorial_Joker>(), hint);
        EXPECT_FALSE(hint->IsTutorialTriggered()) << "ready for the next offer";
        EXPECT_FALSE(GameData::IsTutorialJokerCompleted());
    }
}

// --- Unknown word ------------------------------------------------------------------------------

namespace {
// The texts of the hint's popup that are on screen.
std::string ShownPopupText(const TutorialPopup& hint) {
    std::string out;
    if (!hint.popupObject) return out;
    // Labels that are switched off are skipped, so a wording the hint holds but does not show
    // cannot satisfy a search. The line break after each label keeps a phrase from matching across
    // two of them.
    for (auto* label : hint.popupObject->FindAllInDescendants<engine::TextLabel>())
        if (label->object().ActiveInHierarchy()) out += label->text + "\n";
    return out;
}
}  // namespace

// Makes the hint and runs its first frame before each test body, so the times in the tests count
// from the hint's start. The pointer does not own the hint and is no longer valid once the hint
// has finished, which is why the tests then ask All whether one is left.
struct UnknownWordHint : ::testing::Test {
    HintFixture f;
    Tutorial_UnknownWord* hint = nullptr;
    void SetUp() override {
        hint = f.Make<Tutorial_UnknownWord>(content::MakeTutorialUnknownWordTemplate());
        f.runner.Step();
    }
    // Places a dead letter and steps up to the poll that sees it (polls every 0.025 s).
    void BlackOutAndWaitForPoll() {
        f.Place(0, 1, u'x');  // no four-letter word starts with "tx"
        ASSERT_EQ(f.BlackedOutCount(), 1);
        // The limit leaves room for a first poll that is still up to a second away; after that
        // one, polls come every 0.025 seconds.
        ASSERT_TRUE(f.runner.RunUntil([&] { return hint->IsTutorialTriggered(); }, 1.5f));
    }
    int DeckCounter() { return f.Pack().RemainingCardsInDeck(); }
};

TEST_F(UnknownWordHint, StartsAtTheFirstPollThatSeesABlackoutAndStopsTheClockAQuarterSecondLater) {
    f.runner.RunSeconds(0.5f);  // before the first poll at one second
    f.Place(0, 1, u'x');
    f.runner.Step();
    EXPECT_FALSE(hint->IsTutorialTriggered()) << "no poll before the first second";
    // Together with the half second and the single frame before, this comes to a little over 0.9
    // seconds, still short of the first poll. The next 0.2 seconds take in the one-second mark, so
    // the hint must start there.
    f.runner.RunSeconds(0.4f);
    EXPECT_FALSE(hint->IsTutorialTriggered());
    ASSERT_TRUE(f.runner.RunUntil([&] { return hint->IsTutorialTriggered(); }, 0.2f));

    // The clock still runs during this wait, so the quarter second is taken from the real time
    // between the poll and the stop.
    double realStart = f.world.clock().realTime;
    while (f.TimeScale() != 0) f.runner.Step();
    EXPECT_NEAR(f.world.clock().realTime - realStart, 0.25, f.runner.FrameSeconds() + 1e-4);
    EXPECT_TRUE(HintFixture::Shown(hint->background)) << "the backdrop comes with the pause";
    EXPECT_FALSE(HintFixture::Shown(hint->popupObject));
    f.runner.RunSeconds(1.05f);
    EXPECT_TRUE(HintFixture::Shown(hint->popupObject));
    EXPECT_FALSE(HintFixture::ButtonShown(*hint));
    f.runner.RunSeconds(1);
    EXPECT_TRUE(HintFixture::ButtonShown(*hint));
}

TEST_F(UnknownWordHint, ABlackoutGoneBeforeThePollIsNotSeen) {
    f.runner.RunSeconds(0.5f);
    f.Place(0, 1, u'x');
    // The cards go before the first poll at one second. The hint looks for tagged cards when it
    // polls and keeps no memory of a blackout that happened in between.
    for (engine::Object* card : f.world.FindAllWithTag("BlackedOutCard")) f.world.Destroy(card);
    f.runner.RunSeconds(1);
    EXPECT_FALSE(hint->IsTutorialTriggered());
}

TEST_F(UnknownWordHint, AfterContinueTheHandPointsAtTheDeckUntilTheNextDeal) {
    f.runner.RunSeconds(1);
    BlackOutAndWaitForPoll();
    // Enough for the quarter second before the pause and the two seconds until the button, 2.25 in
    // all.
    f.runner.RunSeconds(2.5f);
    ASSERT_TRUE(HintFixture::ButtonShown(*hint));

    EXPECT_NE(ShownPopupText(*hint).find("Tap the deck"), std::string::npos) << "the deck can deal";
    f.PressContinue(*hint);
    EXPECT_EQ(hint->Stage(), 2);
    EXPECT_EQ(f.TimeScale(), 1);
    EXPECT_TRUE(HintFixture::Shown(hint->handIcon));
    // The hand has to sit exactly on the pack point, the spot a player taps to make the deck deal.
    EXPECT_EQ(f.WorldPos(*hint->handIcon), f.WorldPos(*f.Pack().packPoint));
    EXPECT_FALSE(HintFixture::Shown(hint->popupObject));
    EXPECT_FALSE(HintFixture::Shown(hint->background));
    EXPECT_FALSE(HintFixture::ButtonShown(*hint));

    f.runner.RunSeconds(1);
    f.Place(0, 1, u'x');  // further blackouts start nothing new
    // Half a second spans twenty poll intervals and is twice the quarter second between a start
    // and its pause, so a hint that had started again would have stopped the clock by now.
    f.runner.RunSeconds(0.5f);
    EXPECT_EQ(f.TimeScale(), 1);
    ASSERT_EQ(f.All<Tutorial_UnknownWord>().size(), 1u) << "no deal yet";

    // The hint takes a changed counter as the sign of a deal, so the test first makes sure that
    // the press did change it. The 0.05 seconds that follow leave room for two polls.
    int before = DeckCounter();
    f.Pack().OnDeckPressed();
    ASSERT_NE(DeckCounter(), before);
    f.runner.RunSeconds(0.05f);
    EXPECT_TRUE(f.All<Tutorial_UnknownWord>().empty());
    EXPECT_TRUE(GameData::IsTutorialUnknownWordCompleted());
}

TEST_F(UnknownWordHint, AReloadInStageTwoWatchesTheNewLevelsDeck) {
    f.runner.RunSeconds(1);
    BlackOutAndWaitForPoll();
    f.runner.RunSeconds(2.5f);
    // The deck is pressed by a direct call because taps on the level do nothing while the clock is
    // stopped. The deals come before Continue; with equal counters the new deck would look
    // untouched and the hint would go on waiting.
    for (int i = 0; i < 3; ++i) f.Pack().OnDeckPressed();  // the recorded counter differs from a fresh deck's
    f.PressContinue(*hint);
    ASSERT_EQ(hint->Stage(), 2);
    engine::Ref<PlayerCardPack> oldDeck = &f.Pack();

    f.LoadScene("Level");
    ASSERT_FALSE(oldDeck) << "the old deck went with its scene";
    ASSERT_TRUE(f.runner.RunUntil([&] { return f.All<Tutorial_UnknownWord>().empty(); }, 0.1f))
        << "the new deck's counter differs from the recorded one";
    EXPECT_TRUE(GameData::IsTutorialUnknownWordCompleted());
}

TEST(UnknownWordHintDeckSpent, WithTheLastCardInHandItExplainsButAdvisesNoDeckAndPointsNowhere) {
    // The only card goes straight to the hand, which leaves a deck that has nothing to deal.
    HintFixture f({.cardPackSize = 1});
    auto* hint = f.Make<Tutorial_UnknownWord>(content::MakeTutorialUnknownWordTemplate());
    f.runner.Step();
    ASSERT_EQ(f.Pack().RemainingCardsInDeck(), 0);
    ASSERT_TRUE(f.Hand().HasCard());
    f.runner.RunSeconds(1);
    f.Place(0, 1, u'x');
    ASSERT_TRUE(f.runner.RunUntil([&] { return HintFixture::ButtonShown(*hint); }, 4));
    const std::string text = ShownPopupText(*hint);
    EXPECT_NE(text.find("taken away"), std::string::npos) << text;
    // Finding "taken away" first proves that there is text on screen; without that, the missing
    // "deck" would also be true of an empty popup.
    EXPECT_EQ(text.find("deck"), std::string::npos) << text;

    f.PressContinue(*hint);
    EXPECT_EQ(f.TimeScale(), 1);
    EXPECT_FALSE(HintFixture::Shown(hint->handIcon)) << "a press on the deck would deal nothing";
    // There is no deal to wait for, so the hint skips the pointing stage and is finished one frame
    // after Continue.
    f.runner.Step();
    EXPECT_TRUE(f.All<Tutorial_UnknownWord>().empty());
    EXPECT_TRUE(GameData::IsTutorialUnknownWordCompleted());
}

TEST(UnknownWordHintDeckSpent, ABlackoutThatEndsTheLevelBringsNoPopup) {
    HintFixture f({.cardPackSize = 1});
    auto* hint = f.Make<Tutorial_UnknownWord>(content::MakeTutorialUnknownWordTemplate());
    f.runner.RunSeconds(1);
    f.Place(0, 1, u'x');
    // With -1 the count stays above the limit even at zero, so the loop stops only when the hand
    // is empty. No frame runs between the blackout and this, so the hint cannot poll while the
    // level is still in play.
    f.RunDeckDownTo(-1);  // the last card gone as well: the level is lost
    f.runner.Step();
    ASSERT_EQ(f.Manager().state, State::Over);
    // The blacked-out card is still there, so it is the ended level that keeps the popup away and
    // not a missing trigger.
    ASSERT_EQ(f.BlackedOutCount(), 1);
    f.runner.RunSeconds(3);
    EXPECT_FALSE(HintFixture::Shown(hint->container));
    EXPECT_EQ(f.TimeScale(), 1);
    EXPECT_FALSE(GameData::IsTutorialUnknownWordCompleted()) << "kept for a blackout in play";
}

TEST(PointingHands, TheDecksHandAfterABlackoutTakesThePlaceOfTheBasicsHandUntilTheDeckDeals) {
    HintFixture f;
    auto* basics = f.Make<Tutorial_Basics>(content::MakeTutorialBasicsTemplate());
    auto* unknown = f.Make<Tutorial_UnknownWord>(content::MakeTutorialUnknownWordTemplate());
    f.runner.RunSeconds(1);
    ASSERT_TRUE(HintFixture::Shown(basics->movingHand));
    f.Place(0, 1, u'x');
    ASSERT_TRUE(f.runner.RunUntil([&] { return HintFixture::ButtonShown(*unknown); }, 4));
    f.PressContinue(*unknown);
    // Both hands are checked in every frame, so even a brief overlap or a gap in the deck's hand
    // would fail.
    for (int i = 0; i < 30; ++i) {
        f.runner.Step();
        ASSERT_TRUE(HintFixture::Shown(unknown->handIcon));
        ASSERT_FALSE(HintFixture::Shown(basics->movingHand)) << "two hands at once";
    }
    f.Pack().OnDeckPressed();
    ASSERT_TRUE(f.runner.RunUntil([&] { return f.All<Tutorial_UnknownWord>().empty(); }, 0.5f));
    // The basics hint gets one frame after the other has gone to bring its own hand back.
    f.runner.Step();
    EXPECT_TRUE(HintFixture::Shown(basics->movingHand)) << "back once the deck's hand is gone";
}

TEST_F(UnknownWordHint, OutsideTheLevelItDoesNotStart) {
    f.Place(0, 1, u'x');
    // The level's own cards go with its scene. This tagged object is kept across the load, so the
    // trigger is present in the menu as well and only the place can hold the hint back.
    engine::Object* kept = f.world.CreateObject("KeptBlackout");
    kept->tag = "BlackedOutCard";
    f.world.KeepAcrossLoads(kept);
    f.LoadScene("MainMenu");
    // Long enough to pass the first second, before which the hint would not poll in any scene.
    f.runner.RunSeconds(2);
    EXPECT_FALSE(hint->IsTutorialTriggered());
}

// --- Early collect -----------------------------------------------------------------------------

TEST(EarlyCollectHint, NeverStartsByItselfButItsPopupSequenceWorks) {
    HintFixture f;
    auto* hint = f.Make<Tutorial_EarlyCollect>(content::MakeTutorialEarlyCollectTemplate());
    f.runner.Step();
    // A blackout and a visible joker button, which set off the other two popup hints, must leave
    // this one alone.
    f.Place(0, 1, u'x');
    f.Pack().jokerBuyButton->SetActive(true);
    f.runner.RunSeconds(3);
    EXPECT_FALSE(hint->IsTutorialTriggered());
    EXPECT_FALSE(HintFixture::Shown(hint->container));

    hint->StartTutorial();
    // Read before any frame is stepped: the call itself stops the clock, where the other hints let
    // the level run on for a moment. The popup and the button then follow at one and two seconds
    // of real time.
    EXPECT_EQ(f.TimeScale(), 0) << "no first wait";
    f.runner.RunSeconds(1.05f);
    EXPECT_TRUE(HintFixture::Shown(hint->popupObject));
    EXPECT_FALSE(HintFixture::ButtonShown(*hint));
    f.runner.RunSeconds(1);
    EXPECT_TRUE(HintFixture::ButtonShown(*hint));
    f.PressContinue(*hint);
    f.runner.Step();
    EXPECT_EQ(f.TimeScale(), 1);
    EXPECT_TRUE(GameData::IsTutorialEarlyCollectCompleted());
    EXPECT_TRUE(f.All<Tutorial_EarlyCollect>().empty());
}
