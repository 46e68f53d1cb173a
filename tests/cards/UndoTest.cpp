// Taking back the last placement: the level as it stood before it, for its price, once a
// level, and only while the card still stands on its row.
#include <gtest/gtest.h>

#include <string>

#include "cards/PlayFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "record/EndState.h"

using playtest::LevelSetup;
using playtest::PlayFixture;

namespace {

using Offer = PlayerCardPack::UndoOffer;

// Lets glides and deals come to rest.
void Settle(PlayFixture& play) {
    for (int i = 0; i < 40; ++i) play.runner.Step();
}

// The hand card sent to the row's open slot, as a tap there does.
void TapRow(PlayFixture& play, int row = 0) {
    for (auto* tap : play.Row(row).object().FindAllInDescendants<TouchableEmptySlot>()) {
        tap->Tap();
        break;
    }
    Settle(play);
}

// The level's state as it would be with these coins.
uint64_t StateWithCoins(int coins) {
    const int64_t held = GameData::TotalPlayerCurrency();
    GameData::SetTotalPlayerCurrency(coins);
    const uint64_t hash = EndState::OfLiveLevel().hash;
    GameData::SetTotalPlayerCurrency(static_cast<int>(held));
    return hash;
}

std::string HandLetters(const PlayerCardEmptySlot& hand) {
    std::string s;
    for (const auto& card : hand.AdditionalCards()) s += static_cast<char>(card->Letter());
    if (hand.CurrentCard()) s += '|' + std::string(1, static_cast<char>(hand.CurrentCard()->Letter()));
    return s;
}

}  // namespace

// The card placed may have been dealt, held under another or bought as a joker; in each case
// the hand, the deck, the row and every count come back as they were, and only the price goes.
TEST(UndoTest, TakesTheLevelBackToWhereItStoodBeforeThePlacement) {
    struct Case {
        const char* name;
        void (*before)(PlayFixture&);
    };
    const Case cases[] = {
        {"a dealt card", [](PlayFixture&) {}},
        {"the top of a held stack", [](PlayFixture& p) { p.Pack().OnDeckPressed(); }},
        {"a joker", [](PlayFixture& p) { p.Pack().BuyJoker(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFixture play({.wordLengths = {5}, .cardPackSize = 6, .currency = 400});
        Settle(play);
        c.before(play);
        Settle(play);
        PlayerCardPack& pack = play.Pack();
        const int price = GameDesignData::Get().undoPrice;
        const int coins = static_cast<int>(GameData::TotalPlayerCurrency());
        const uint64_t expected = StateWithCoins(coins - price);
        const std::string hand = HandLetters(play.Hand());
        const int deck = pack.RemainingCardsInDeck(), dummies = pack.DummyCardsShown();
        EXPECT_FALSE(pack.undoButton->ActiveSelf());  // nothing placed yet

        TapRow(play);
        ASSERT_EQ(play.Row().CurrentWordLength(), 2) << "the card stays on its row";
        ASSERT_EQ(pack.UndoOfferNow(), Offer::Offered);
        EXPECT_TRUE(pack.undoButton->ActiveSelf());
        pack.undoButton->GetComponent<engine::Button>()->Click();
        Settle(play);

        EXPECT_EQ(GameData::TotalPlayerCurrency(), coins - price);
        EXPECT_EQ(HandLetters(play.Hand()), hand);
        EXPECT_EQ(pack.RemainingCardsInDeck(), deck);
        EXPECT_EQ(pack.DummyCardsShown(), dummies);
        EXPECT_EQ(play.Row().CurrentWordAsString(), "t");
        EXPECT_TRUE(play.Slot(0, 1).IsOpenToReceiveCard());
        EXPECT_FALSE(play.Slot(0, 2).IsOpenToReceiveCard());
        EXPECT_EQ(EndState::OfLiveLevel().hash, expected);
        EXPECT_TRUE(pack.UndoUsed());
        EXPECT_FALSE(pack.undoButton->ActiveSelf());
        // The card is the hand's again, to drag or tap anywhere.
        EXPECT_NE(play.Hand().CurrentCard()->GetComponent<DraggableCard>(), nullptr);
        TapRow(play);
        EXPECT_EQ(play.Row().CurrentWordLength(), 2);
    }
}

// Each reason the undo is not there, with the button hidden and a press doing nothing.
TEST(UndoTest, IsRefusedWhenThereIsNothingItMayTakeBack) {
    struct Case {
        const char* name;
        LevelSetup setup;
        void (*play)(PlayFixture&);
        Offer why;
    };
    const Case cases[] = {
        {"nothing placed", {.wordLengths = {5}, .currency = 400}, [](PlayFixture&) {}, Offer::NothingToUndo},
        {"a word being collected",
         {.wordLengths = {3}, .targetCounts = {2}, .currency = 400},
         [](PlayFixture& p) {
             TapRow(p);
             for (auto* tap : p.Row().object().FindAllInDescendants<TouchableEmptySlot>()) {
                 tap->Tap();
                 break;
             }
             p.runner.Step();
             ASSERT_TRUE(p.Row().IsLockedForCollecting());
         },
         Offer::NothingToUndo},
        {"a word collected",
         {.wordLengths = {3}, .targetCounts = {2}, .currency = 400},
         [](PlayFixture& p) {
             TapRow(p);
             TapRow(p);
             for (int i = 0; i < 60; ++i) p.runner.Step();
             ASSERT_EQ(p.Row().CollectedWordsCount(), 1);
         },
         Offer::NothingToUndo},
        {"the deck pressed since", {.wordLengths = {5}, .currency = 400},
         [](PlayFixture& p) {
             TapRow(p);
             p.Pack().OnDeckPressed();
             Settle(p);
         },
         Offer::NothingToUndo},
        {"used once already", {.wordLengths = {5}, .currency = 400},
         [](PlayFixture& p) {
             TapRow(p);
             p.Pack().UndoLastPlacement();
             Settle(p);
             TapRow(p);
         },
         Offer::AlreadyUsed},
        {"too few coins", {.wordLengths = {5}, .currency = 100}, [](PlayFixture& p) { TapRow(p); },
         Offer::TooFewCoins},
        {"a level built without it", {.wordLengths = {5}, .currency = 400, .undoOffered = false},
         [](PlayFixture& p) { TapRow(p); }, Offer::NotInThisLevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFixture play(c.setup);
        Settle(play);
        c.play(play);
        PlayerCardPack& pack = play.Pack();
        EXPECT_EQ(pack.UndoOfferNow(), c.why);
        play.runner.Step();
        EXPECT_FALSE(pack.undoButton->ActiveSelf());
        const int64_t coins = GameData::TotalPlayerCurrency();
        const std::string row = play.Row().CurrentWordAsString(), hand = HandLetters(play.Hand());
        pack.UndoLastPlacement();
        Settle(play);
        EXPECT_EQ(GameData::TotalPlayerCurrency(), coins);
        if (c.why != Offer::NothingToUndo || play.Row().MaxLength() > 3) {
            EXPECT_EQ(play.Row().CurrentWordAsString(), row);
            EXPECT_EQ(HandLetters(play.Hand()), hand);
        }
    }
}

// The button shows its price from the design data, and the level's key for it says why there
// is nothing to take back when there is not.
TEST(UndoTest, TheButtonShowsItsPriceAndTheKeyExplainsARefusal) {
    PlayFixture play({.wordLengths = {5}, .currency = 400});
    Settle(play);
    PlayerCardPack& pack = play.Pack();
    play.world.input().FeedKey(engine::Key::U);
    play.runner.Step();
    bool explained = false;
    for (auto* text : play.Level().gameCanvas->object().FindAllInDescendants<UI_FloatingText>())
        explained = explained || PlayFixture::TextOf(text).find("No Undo") == 0;
    EXPECT_TRUE(explained);
    TapRow(play);
    ASSERT_TRUE(pack.undoButton->ActiveInHierarchy());
    const auto* price = pack.undoButton->FindChild("Price")->GetComponent<engine::TextLabel>();
    EXPECT_EQ(price->text, std::to_string(GameDesignData::Get().undoPrice));
    EXPECT_EQ(pack.undoButton->FindChild("Word")->GetComponent<engine::TextLabel>()->text, "Undo");
    play.world.input().FeedKey(engine::Key::U);
    play.runner.Step();
    EXPECT_TRUE(pack.UndoUsed());
    EXPECT_EQ(play.Row().CurrentWordAsString(), "t");
}
