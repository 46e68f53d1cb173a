#include <gtest/gtest.h>

#include "cards/LetterText.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "cards/PlayFixture.h"
#include "effects/EnableRotateEffect.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Image.h"

using playtest::LevelSetup;
using playtest::PlayFixture;

namespace {

struct SlotLook {
    bool lock;
    float alpha;
    // The animator flag, which is not the same as readiness for a card: in the row test it is
    // false on the one slot that accepts a card and true on filled and locked ones.
    bool open;
};

SlotLook LookOf(PlayerCardEmptySlot& slot) {
    return {slot.lockImage->enabled(), slot.bgImage->color.a,
            slot.GetComponent<engine::Animator>()->GetBool(PlayerCardEmptySlot::Open())};
}

}  // namespace

TEST(CardSlot, RowSlotsShowFilledOpenAndLockedAsTheRowStands) {
    PlayFixture play({.wordLengths = {5}, .firstLetters = u"T"});
    play.runner.Step();
    play.Place(0, 1, u'r');  // "tr" leads to train, trace, track
    // Filled and locked slots share alpha and animator flag, so only the lock tells them apart.
    const SlotLook expected[] = {
        {false, 0.85f, true},  // holds T
        {false, 0.85f, true},  // holds R
        {false, 0.55f, false},  // the next free slot, open
        {true, 0.85f, true},   // closed
        {true, 0.85f, true},   // closed
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        SlotLook look = LookOf(play.Slot(0, i));
        EXPECT_EQ(look.lock, expected[i].lock);
        EXPECT_FLOAT_EQ(look.alpha, expected[i].alpha);
        EXPECT_EQ(look.open, expected[i].open);
        // With T and R in slots 0 and 1, index 2 alone may accept a card; the free slots after it
        // must refuse.
        EXPECT_EQ(play.Slot(0, i).IsOpenToReceiveCard(), i == 2);
    }
    // The awaiting slot pulses; the others rest.
    EXPECT_EQ(play.Slot(0, 2).GetComponent<engine::Animator>()->CurrentState(), "AwaitCard");
    EXPECT_EQ(play.Slot(0, 3).GetComponent<engine::Animator>()->CurrentState(), "Idle");
}

TEST(CardSlot, HandSlotOpenStateOnlyHidesTheLock) {
    PlayFixture play;
    play.runner.Step();
    PlayerCardEmptySlot& hand = play.Hand();
    for (bool value : {false, true, false}) {
        // Shown again on every pass, so that each call has a lock to hide, even when the value
        // passed is false.
        hand.lockImage->SetEnabled(true);
        const float alphaBefore = hand.bgImage->color.a;
        hand.SetIsOpenToReceiveCard(value);
        EXPECT_EQ(hand.IsOpenToReceiveCard(), value);
        EXPECT_FALSE(hand.lockImage->enabled());
        EXPECT_FLOAT_EQ(hand.bgImage->color.a, alphaBefore);
        EXPECT_FALSE(hand.GetComponent<engine::Animator>()->GetBool(PlayerCardEmptySlot::Open()));
    }
}

TEST(CardSlot, StackOffsetStepsTenUnitsAndStopsAtAHundred) {
    // Ten units to the left per card underneath: 9 gives -90, 10 reaches the limit of -100, and 11
    // and 40 stay there.
    const std::pair<int, float> table[] = {{0, 0}, {1, -10}, {2, -20}, {9, -90}, {10, -100}, {11, -100}, {40, -100}};
    for (auto [n, x] : table) EXPECT_FLOAT_EQ(PlayerCardEmptySlot::StackOffsetFor(n), x) << n;
}

TEST(CardSlot, HandSlotStacksCardsAndBringsThemBackInOrder) {
    PlayFixture play({.cardPackSize = 30});
    play.runner.Step();
    PlayerCardEmptySlot& hand = play.Hand();
    PlayerCard* first = hand.CurrentCard();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hand.AdditionalCardsCount(), 0);
    EXPECT_EQ(first->rect().anchoredPosition, (engine::Vec2{0, 0}));

    // Eleven more cards on top: each new one sits further left, never beyond -100.
    std::vector<PlayerCard*> cards{first};
    for (int i = 1; i <= 11; ++i) {
        play.Pack().OnDeckPressed();
        cards.push_back(hand.CurrentCard());
        EXPECT_FLOAT_EQ(hand.CurrentCard()->rect().anchoredPosition.x, PlayerCardEmptySlot::StackOffsetFor(i));
        EXPECT_EQ(hand.AdditionalCardsCount(), i);
    }
    EXPECT_FLOAT_EQ(cards.back()->rect().anchoredPosition.x, -100.0f);
    // Stops before the last of the 12 cards: indices 0 to 10 are covered ones, which stay children
    // of the hand but cannot be dragged.
    for (size_t i = 0; i + 1 < cards.size(); ++i) {
        EXPECT_FALSE(cards[i]->GetComponent<DraggableCard>()->enabled()) << i;
        EXPECT_TRUE(cards[i]->object().Parent() == &hand.object());
    }
    EXPECT_TRUE(cards.back()->GetComponent<DraggableCard>()->enabled());

    // Taking the top off brings up the one below, where it was, draggable again.
    const engine::Vec2 below = cards[10]->rect().anchoredPosition;
    // Cards 10 and 11 both sit at -100 because of the limit, so it is the pointer check, not the
    // position, that proves which card came up.
    hand.DetachCard();
    EXPECT_EQ(hand.CurrentCard(), cards[10]);
    EXPECT_EQ(cards[10]->rect().anchoredPosition, below);
    EXPECT_TRUE(cards[10]->GetComponent<DraggableCard>()->enabled());
    EXPECT_TRUE(hand.IsOpenToReceiveCard());
    EXPECT_EQ(hand.AdditionalCardsCount(), 10);
}

TEST(CardSlot, DetachingTheLastCardLeavesTheSlotEmptyAndOpen) {
    PlayFixture play;
    play.runner.Step();
    PlayerCardEmptySlot& hand = play.Hand();
    PlayerCard* card = hand.CurrentCard();
    ASSERT_NE(card, nullptr);
    hand.DetachCard();
    EXPECT_FALSE(hand.HasCard());
    EXPECT_TRUE(hand.IsOpenToReceiveCard());
    // The card itself was neither moved nor removed.
    EXPECT_FALSE(card->object().IsDestroyed());
    // Detaching clears the slot's record but leaves the parent link, so parentage does not tell
    // whether a slot holds a card.
    EXPECT_EQ(card->object().Parent(), &hand.object());
}

TEST(PlayerCardTest, LabelJokerPictureAndLetter) {
    struct Case {
        char16_t letter;
        const char* label;
        bool joker;
    };
    const Case cases[] = {{u'?', "", true}, {u' ', "", false}, {u'e', "E", false}, {u'Q', "Q", false}};
    PlayFixture play;
    for (const Case& c : cases) {
        auto* card = GameDesignData::Get().cardPrefab.InstantiateAs<PlayerCard>(nullptr);
        card->Initialize(c.letter, nullptr, false);
        // The letter is kept as given while the label is upper case: u'e' stays u'e' but shows
        // "E". Joker and blank both show no text and differ by the picture.
        EXPECT_EQ(card->Letter(), c.letter);
        EXPECT_EQ(card->object().FindInDescendants<engine::TextLabel>()->text, c.label);
        EXPECT_EQ(card->jokerImage->enabled(), c.joker);
        EXPECT_EQ(card->GetComponent<EnableRotateEffect>(), nullptr);
    }
    auto* spun = GameDesignData::Get().cardPrefab.InstantiateAs<PlayerCard>(nullptr);
    spun->Initialize(u'a', nullptr, true);
    EXPECT_NE(spun->GetComponent<EnableRotateEffect>(), nullptr);
}

TEST(PlayerCardTest, AttachingToAnEmptyRowSlotCentresClosesAndNotifiesOnce) {
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    // Fills the hand before the deck is counted, so that a deal for an empty hand slot cannot
    // change the count after the placement.
    play.Pack().RefillEmptyCardSlots();
    const int dealtBefore = play.Pack().RemainingCardsInDeck();
    PlayerCard* card = play.Place(0, 1, u'r');
    EXPECT_EQ(play.Slot(0, 1).CurrentCard(), card);
    EXPECT_EQ(play.Slot(0, 1).AdditionalCardsCount(), 0);
    EXPECT_EQ(card->rect().anchoredPosition, (engine::Vec2{0, 0}));
    EXPECT_FALSE(play.Slot(0, 1).IsOpenToReceiveCard());
    // One notice: one sound, and the deck (whose hand is full) dealt nothing more.
    EXPECT_EQ(play.Played(look::kClipCardPlaced), 1);
    EXPECT_EQ(play.Pack().RemainingCardsInDeck(), dealtBefore);
}

TEST(LetterTextTest, CaseAndLabels) {
    EXPECT_EQ(LetterText::Label(u'e'), "E");
    EXPECT_EQ(LetterText::Label(u' '), "");
    EXPECT_EQ(LetterText::ToLower(u'T'), u't');
    // U+00E9 lies above the one-byte range, so it becomes two bytes: 0xC0 | 0x03 and 0x80 | 0x29.
    EXPECT_EQ(LetterText::ToUtf8(u'\u00E9'), "\xC3\xA9");
}
