// A level played from the keyboard: the keys go the way of a tap, and nowhere while the
// game is paused or a hint's popup has the clock stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "flow/GameClockHolds.h"
#include "engine/widgets/Button.h"
#include "tutorials/HintFixture.h"
#include "tutorials/TutorialSupport.h"

namespace {

using playtest::LevelSetup;

// A two-row level in which each row already holds its first letter, T or S, and needs one word.
// The constructor runs one frame so that the level has started before a test reads its rows, hand
// or deck.
struct KeysPlay : hinttest::HintFixture {
    KeysPlay() : HintFixture(LevelSetup{.wordLengths = {4, 5}, .targetCounts = {1, 1}, .currency = 1000,
                                        .firstLetters = u"TS"}) {
        runner.Step();
    }
    // Feeds the key and runs the frame that handles it, so a caller can check the effect as soon
    // as this returns.
    void Key(engine::Key key) {
        world.input().FeedKey(key);
        runner.Step();
    }
    // Row indices from the top of the screen down.
    std::vector<int> RowsFromTop() {
        // The digit keys count rows by their place on the screen, which need not follow the row
        // indices. World y grows upwards, so the larger y sorts first.
        std::vector<int> rows = {0, 1};
        std::sort(rows.begin(), rows.end(),
                  [&](int a, int b) { return WorldPos(Row(a).object()).y > WorldPos(Row(b).object()).y; });
        return rows;
    }
    // Holds what a key could change: a placed card alters a row's length, a draw the deck, a
    // purchase the coins. Two equal snapshots therefore mean that the key did none of these.
    struct Snapshot {
        int lengths[2];
        int deck;
        int currency;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        return {{Row(0).CurrentWordLength(), Row(1).CurrentWordLength()}, Pack().RemainingCardsInDeck(),
                GameData::TotalPlayerCurrency()};
    }
};

}  // namespace

TEST(LevelKeys, DigitsPlaceTheHandCardOnThatRowCountedFromTheTop) {
    for (int key : {1, 2}) {
        SCOPED_TRACE(key);
        KeysPlay play;
        // Key 1 is the top row, so it maps to position 0 in the sorted list.
        const int row = play.RowsFromTop()[static_cast<size_t>(key - 1)];
        // Held as a Ref because a blacked-out card is destroyed and replaced by its copy. The
        // check further down tests the Ref before using it, where a plain pointer would dangle.
        engine::Ref<PlayerCard> hand = play.Hand().CurrentCard();
        ASSERT_TRUE(hand);
        play.Key(engine::DigitKey(key));
        // Kept by the row's rules or blacked out (then replaced by its dark copy), the card
        // went to that row's open slot and nowhere else.
        EXPECT_TRUE(play.Slot(row, 1).HasCard() || play.BlackedOutCount() == 1);
        EXPECT_TRUE(!hand || hand->object().IsDescendantOf(&play.Slot(row, 1).object()));
        EXPECT_NE(play.Hand().CurrentCard(), hand.Get()) << "the hand card stayed";
        // With two rows, 1 - row is the other one, and a length of 1 is its first letter alone.
        EXPECT_EQ(play.Row(1 - row).CurrentWordLength(), 1) << "the other row got a card";
    }
}

TEST(LevelKeys, ARowKeyWithNoSuchRowDoesNothingAndDAndJAreTheDeckAndTheJoker) {
    KeysPlay play;
    const KeysPlay::Snapshot start = play.Take();
    // The level has two rows, so 3 is the first digit without one. It must not fall back to the
    // last row.
    play.Key(engine::DigitKey(3));
    EXPECT_EQ(play.Take(), start);

    play.Key(engine::Key::D);
    EXPECT_EQ(play.Pack().RemainingCardsInDeck(), start.deck - 1) << "D draws like a tap on the deck";

    play.Key(engine::Key::J);
    EXPECT_EQ(GameData::TotalPlayerCurrency(), start.currency) << "J with no joker offered";
    play.OfferJoker();
    // The same key that changed nothing a moment ago now buys, since the offer stands. The price
    // comes from the design data, and the joker is in the hand by the end of that frame.
    play.Key(engine::Key::J);
    EXPECT_EQ(GameData::TotalPlayerCurrency(), start.currency - GameDesignData::Get().jokerCardPrice);
    ASSERT_NE(play.Hand().CurrentCard(), nullptr);
    EXPECT_EQ(play.Hand().CurrentCard()->Letter(), PlayerCard::kJoker);
}

// The notes J leaves on the game canvas when no joker can be bought.
std::vector<std::string> NoJokerNotes(KeysPlay& play) {
    std::vector<std::string> out;
    // Calling rfind with position 0 tries a match at the start only, so this picks the texts that
    // begin with "No Joker" and passes over others on the canvas.
    for (auto* text : KeysPlay::TextsUnder(play.Level().gameCanvas->object()))
        if (KeysPlay::TextOf(text).rfind("No Joker", 0) == 0) out.push_back(KeysPlay::TextOf(text));
    return out;
}

TEST(LevelKeys, JWithNoJokerToBuySaysWhyAtTheJokerButton) {
    // Each case brings a fresh level into a state where the joker button is hidden for a different
    // reason, and names the note that J must then leave. A fatal assertion inside arrange leaves
    // only that function, so the test body still runs on after it.
    struct Case {
        const char* situation;
        std::function<void(KeysPlay&)> arrange;
        const char* note;  // none: J leaves no note
    };
    const std::vector<Case> cases = {
        {"many cards left", [](KeysPlay&) {}, "No Joker yet:\nit comes at 5 cards left"},
        {"too few coins",
         [](KeysPlay& p) {
             // 150 coins are below the price of 200, so even with 5 cards left, where the offer
             // would otherwise come, the button stays hidden.
             GameData::SetTotalPlayerCurrency(150);
             p.RunDeckDownTo(5);
             p.runner.Step();
         },
         "No Joker:\nit costs 200 coins"},
        {"one bought already",
         [](KeysPlay& p) {
             p.OfferJoker();
             p.Key(engine::Key::J);
             ASSERT_EQ(p.Pack().JokersBoughtAmount(), 1);
         },
         "No Joker:\nonly one per level"},
        {"the level lost, with too few coins for more cards",
         [](KeysPlay& p) {
             GameData::SetTotalPlayerCurrency(300);
             // Below zero neither deck nor hand has a card left. The frames that follow let the
             // level controller notice the loss.
             p.RunDeckDownTo(-1);
             p.runner.Step(2);
             ASSERT_EQ(p.Manager().state, GameManager::GameState::Over);
         },
         "No Joker:\nthe level is over"},
        // After a win the banner over the deck, "Level Complete!", says it already.
        {"the level won",
         [](KeysPlay& p) {
             // The rows already hold T and S, so these letters complete "tree" and "sunny", which
             // meets both targets.
             p.PlaceWord(0, u"ree");
             p.PlaceWord(1, u"unny");
             p.runner.Step();
             ASSERT_EQ(p.Manager().state, GameManager::GameState::Finished);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        KeysPlay play;
        c.arrange(play);
        ASSERT_FALSE(play.Pack().jokerBuyButton->ActiveSelf());
        const KeysPlay::Snapshot before = play.Take();
        // J is pressed twice so that the second note has to replace the first. Stacked notes would
        // show up as two entries in the list below.
        play.Key(engine::Key::J);
        play.Key(engine::Key::J);
        EXPECT_EQ(play.Take(), before) << "nothing bought, nothing dealt";
        if (!c.note) {
            EXPECT_TRUE(NoJokerNotes(play).empty());
            // Without a note there is no position or lifetime to check.
            continue;
        }
        EXPECT_EQ(NoJokerNotes(play), std::vector<std::string>{c.note}) << "one note, the newest";
        // Above the joker's place, across the deck.
        for (auto* text : KeysPlay::TextsUnder(play.Level().gameCanvas->object())) {
            if (KeysPlay::TextOf(text).rfind("No Joker", 0) != 0) continue;
            EXPECT_GT(play.WorldPos(text->object()).y, play.WorldPos(*play.Pack().jokerBuyButton).y);
            // The note is centred on the deck horizontally, though its height is measured against
            // the joker button.
            EXPECT_FLOAT_EQ(play.WorldPos(text->object()).x, play.WorldPos(play.Pack().object()).x);
        }
        play.runner.RunSeconds(2);
        EXPECT_TRUE(NoJokerNotes(play).empty()) << "it goes by itself";
    }
}


TEST(LevelKeys, DoNothingWhilePausedOrWhileAHintHasTheClockStopped) {
    const std::vector<std::pair<const char*, std::function<void(KeysPlay&)>>> holds = {
        {"paused", [](KeysPlay& p) { p.Key(engine::Key::Escape); }},
        {"a hint's popup", [](KeysPlay&) { tutorials::StopGameClock(); }},
    };
    for (const auto& [name, hold] : holds) {
        SCOPED_TRACE(name);
        KeysPlay play;
        // The offer stands before the hold begins, so J would buy and take coins if the hold did
        // not stop it. Without the offer, the unchanged coins would prove nothing.
        play.OfferJoker();
        hold(play);
        play.runner.Step();
        const KeysPlay::Snapshot before = play.Take();
        // Every key gets a frame of its own, so one that slipped through could not be hidden by
        // the next.
        for (engine::Key key : {engine::DigitKey(1), engine::DigitKey(2), engine::Key::D, engine::Key::J}) play.Key(key);
        EXPECT_EQ(play.Take(), before);
        play.Pack().BuyJoker();  // the offer taken away, J would explain, but not over a hold
        play.Key(engine::Key::J);
        EXPECT_TRUE(NoJokerNotes(play).empty());
    }
}

TEST(LevelKeys, EnterAndEscapeContinueAHintsPopupOnceItsButtonShowsAndTheKeysPlayAgainAfter) {
    for (engine::Key continueKey : {engine::Key::Enter, engine::Key::Escape}) {
        SCOPED_TRACE(continueKey == engine::Key::Enter ? "Enter" : "Escape");
        KeysPlay play;
        // The hint has to exist before the joker is offered, as the offer is what it reacts to.
        auto* hint = play.Make<Tutorial_Joker>(content::MakeTutorialJokerTemplate());
        play.OfferJoker();
        play.runner.RunSeconds(1.5f);  // the clock stops, the popup shows
        ASSERT_EQ(play.TimeScale(), 0);
        ASSERT_FALSE(hinttest::HintFixture::ButtonShown(*hint));
        play.Key(continueKey);
        // The popup is up but its button is not, so the key must be ignored and the clock must
        // stay stopped.
        EXPECT_EQ(play.TimeScale(), 0) << "continued before its button showed";
        // The button appears while the time scale is 0, so its delay cannot depend on the scaled
        // game clock.
        play.runner.RunSeconds(1.0f);
        ASSERT_TRUE(hinttest::HintFixture::ButtonShown(*hint));
        play.Key(continueKey);
        EXPECT_EQ(play.TimeScale(), 1);
        PlayerCard* hand = play.Hand().CurrentCard();
        play.Key(engine::DigitKey(1));
        EXPECT_NE(play.Hand().CurrentCard(), hand) << "the row key after the popup";
        // Escape is also the pause key. One press must continue the popup without pausing the game
        // as well, or the level would stay held.
        EXPECT_FALSE(GameClockHolds::IsPaused()) << "the Escape that continued the popup also paused";
    }
}
