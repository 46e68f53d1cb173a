#include <gtest/gtest.h>

#include <cmath>

#include "cards/CardDeparture.h"
#include "cards/CardTravel.h"
#include "data/GameSettings.h"
#include "cards/PlayFixture.h"
#include "effects/EnableRotateEffect.h"
#include "engine/PrimaryPointer.h"
#include "engine/widgets/HorizontalLayoutGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "wordrow/CardCollectable.h"
#include "wordrow/CardNail.h"

using playtest::LevelSetup;
using playtest::PlayFixture;

namespace {

engine::Vec2 SlotPos(PlayerCardEmptySlot& slot) { return slot.RectTransCached()->WorldPosition().xy(); }

// Starts a drag on the hand card and leaves the pointer held.
DraggableCard* StartDrag(PlayFixture& play) {
    PlayerCard* card = play.Hand().CurrentCard();
    const engine::Vec2 from = play.WorldPos(card->object());
    play.runner.Press(from);
    play.runner.MoveTo(from + engine::Vec2{0, 40});
    return card->GetComponent<DraggableCard>();
}

// Moves the held card so that it lies exactly at a world point; the next frame measures.
void HoldCardAt(PlayerCard* card, engine::Vec2 p) {
    card->rect().SetWorldPosition(engine::Vec3{p.x, p.y, 0});
}

}  // namespace

TEST(CardDrag, DropOnTheNextFreeSlotPlacesTheCardAndTheDeckDealsAgain) {
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    PlayerCard* card = play.Hand().CurrentCard();
    ASSERT_NE(card, nullptr);
    const char16_t letter = card->Letter();  // level 1 deals a helpful letter: it stays
    const int counter = play.Pack().RemainingCardsInDeck();
    PlayerCardEmptySlot& target = play.Slot(0, 1);

    play.runner.Drag(play.WorldPos(card->object()), SlotPos(target));
    ASSERT_FALSE(card->object().IsDestroyed());
    EXPECT_EQ(target.CurrentCard(), card);
    EXPECT_EQ(card->Letter(), letter);
    EXPECT_EQ(card->object().Parent(), &target.object());
    EXPECT_EQ(card->rect().anchoredPosition, (engine::Vec2{0, 0}));
    EXPECT_EQ(card->GetComponent<DraggableCard>(), nullptr);
    EXPECT_EQ(card->object().FindChild(DraggableCard::kGhostName), nullptr);
    // The hand slot got the next card from the deck.
    ASSERT_TRUE(play.Hand().HasCard());
    EXPECT_NE(play.Hand().CurrentCard(), card);
    EXPECT_EQ(play.Pack().RemainingCardsInDeck(), counter - 1);
}

TEST(CardDrag, CatchRangeIs200WorldUnits) {
    // On a half-size screen 200 world units (pixels) are 400 canvas units: a range measured
    // in the wrong units catches too little there.
    struct Case {
        engine::Vec2 screen;
        float offset;
    };
    const Case cases[] = {{{1080, 1920}, 199.5f}, {{1080, 1920}, 200.5f}, {{540, 960}, 199.5f}, {{540, 960}, 200.5f}};
    for (const auto& [screen, offset] : cases) {
        SCOPED_TRACE(testing::Message() << screen.x << " wide, " << offset);
        PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
        play.world.SetScreenSize(screen.x, screen.y);
        play.runner.Step(2);
        ASSERT_FLOAT_EQ(play.CanvasScale(), screen.x / 1080);
        PlayerCard* card = play.Hand().CurrentCard();
        PlayerCardEmptySlot& target = play.Slot(0, 1);
        const engine::Vec2 from = play.WorldPos(card->object());
        const engine::Vec2 to = SlotPos(target) + engine::Vec2{0, -offset};
        play.runner.Press(from);
        play.runner.MoveTo(from + (to - from) * 0.5f);
        play.runner.MoveTo(to);
        auto* drag = card->GetComponent<DraggableCard>();
        ASSERT_TRUE(drag->IsDragging());
        EXPECT_NEAR(drag->ClosestDistance(), offset, 0.01f);
        // While held, the ghost shows on the slot only when the slot would catch the card.
        const engine::Vec2 ghost = play.WorldPos(*drag->CardGhost());
        const engine::Vec2 expected = offset < 200 ? SlotPos(target) : play.WorldPos(card->object());
        EXPECT_NEAR(ghost.x, expected.x, 0.01f);
        EXPECT_NEAR(ghost.y, expected.y, 0.01f);
        play.runner.Release(to);
        if (offset < 200) {
            EXPECT_EQ(target.CurrentCard(), card);
        } else {
            EXPECT_FALSE(target.HasCard());
            EXPECT_EQ(play.Hand().CurrentCard(), card);
            EXPECT_EQ(card->rect().anchoredPosition, (engine::Vec2{0, 0}));
            EXPECT_FALSE(drag->IsDragging());
            // Still draggable, with its ghost tucked under it again.
            EXPECT_EQ(card->GetComponent<DraggableCard>(), drag);
            EXPECT_EQ(drag->CardGhost()->rect().anchoredPosition, (engine::Vec2{0, 0}));
            EXPECT_EQ(drag->CardGhost()->Parent(), &card->object());
        }
    }
}

TEST(CardDrag, NearestOfSeveralRowsWinsAndTheFirstRowWinsATie) {
    PlayFixture play({.wordLengths = {4, 4}, .targetCounts = {1, 1}, .firstLetters = u"TS"});
    // The rows' only offset against each other is the aligner's 5 units; take it out so
    // the two open slots sit exactly one above the other.
    play.Row(1).GetComponent<engine::HorizontalLayoutGroup>()->padding = {};
    play.runner.Step();
    const engine::Vec2 a = SlotPos(play.Slot(0, 1));
    const engine::Vec2 b = SlotPos(play.Slot(1, 1));
    ASSERT_EQ(a.x, b.x);
    const float d = (a - b).Length();
    ASSERT_GT(d, 30.0f);
    ASSERT_LT(d, 270.0f);

    DraggableCard* drag = StartDrag(play);
    PlayerCard* card = drag->GetComponent<PlayerCard>();
    ASSERT_EQ(drag->PossibleSlots().size(), 2u);
    // A point 150 from the first row's slot and 120 from the second's.
    const engine::Vec2 axis = (b - a) / d;
    const float along = (150.0f * 150.0f - 120.0f * 120.0f + d * d) / (2 * d);
    const float aside = std::sqrt(150.0f * 150.0f - along * along);
    HoldCardAt(card, a + axis * along + engine::Vec2{aside, 0});
    play.runner.Step();
    EXPECT_EQ(drag->ClosestSlot(), &play.Slot(1, 1));
    EXPECT_NEAR(drag->ClosestDistance(), 120.0f, 0.05f);

    // Halfway between them (the same distance to both): the row listed first.
    HoldCardAt(card, {a.x + 60, (a.y + b.y) / 2});
    play.runner.Step();
    EXPECT_EQ(drag->ClosestSlot(), &play.Slot(0, 1));
    play.runner.Release(play.WorldPos(card->object()));
    EXPECT_EQ(play.Slot(0, 1).CurrentCard(), card);
    EXPECT_FALSE(play.Slot(1, 1).HasCard());
}

TEST(CardDrag, ADropTheRowRejectsRemovesTheCardAndTheCardBelowPlaysOn) {
    // The row blacks out a dead letter inside the attach that ends the drag, so the card,
    // its ghost and its drag behaviour are gone before the drop finishes.
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    PlayerCard* below = play.Hand().CurrentCard();
    auto* dead = GameDesignData::Get().cardPrefab.InstantiateAs<PlayerCard>(&play.Hand().object());
    dead->Initialize(u'x', nullptr, false);  // no four-letter word starts with "tx"
    play.Pack().TakeBackCard(dead);
    play.runner.Step();
    const engine::Ref<engine::Object> deadObject(&dead->object());
    PlayerCardEmptySlot& target = play.Slot(0, 1);

    play.runner.Drag(play.WorldPos(dead->object()), SlotPos(target));
    EXPECT_FALSE(deadObject);
    EXPECT_FALSE(target.HasCard());
    EXPECT_TRUE(target.IsOpenToReceiveCard());
    EXPECT_EQ(play.BlackedOutCount(), 1);
    ASSERT_EQ(play.Hand().CurrentCard(), below);

    play.runner.Drag(play.WorldPos(below->object()), SlotPos(target));
    EXPECT_EQ(target.CurrentCard(), below);
}

TEST(CardDrag, RowsThatReachedTheirTargetOfferNoSlot) {
    PlayFixture play({.wordLengths = {4, 4}, .targetCounts = {1, 1}, .firstLetters = u"TS"});
    play.runner.Step();
    play.Row(0).SetCollectedWords({"tree"});
    play.Row(1).SetCollectedWords({"stop"});
    PlayerCard* card = play.Hand().CurrentCard();
    DraggableCard* drag = StartDrag(play);
    EXPECT_TRUE(drag->PossibleSlots().empty());
    play.runner.MoveTo(SlotPos(play.Slot(0, 1)));
    // With no target the ghost stays under the card and the release sends it home.
    const engine::Vec2 ghost = play.WorldPos(*drag->CardGhost());
    const engine::Vec2 at = play.WorldPos(card->object());
    EXPECT_NEAR(ghost.x, at.x, 0.01f);
    EXPECT_NEAR(ghost.y, at.y, 0.01f);
    play.runner.Release(SlotPos(play.Slot(0, 1)));
    EXPECT_EQ(play.Hand().CurrentCard(), card);
    EXPECT_FALSE(play.Slot(0, 1).HasCard());
}

TEST(CardDrag, PressAndReleaseWithoutMovingDoesNothing) {
    PlayFixture play;
    play.runner.Step();
    PlayerCard* card = play.Hand().CurrentCard();
    play.runner.Tap(play.WorldPos(card->object()));
    play.runner.Step();
    EXPECT_EQ(play.Hand().CurrentCard(), card);
    EXPECT_FALSE(card->GetComponent<DraggableCard>()->IsDragging());
    EXPECT_EQ(card->object().Parent(), &play.Hand().object());
}

TEST(CardDrag, DraggingAStackedHandBringsUpTheCardBelowAndReturnsOnTop) {
    PlayFixture play;
    play.runner.Step();
    PlayerCard* below = play.Hand().CurrentCard();
    play.Pack().OnDeckPressed();
    PlayerCard* top = play.Hand().CurrentCard();
    play.runner.Step();
    const engine::Vec2 from = play.WorldPos(top->object());
    play.runner.Press(from);
    play.runner.MoveTo(from + engine::Vec2{-300, 0});
    // The card below is the hand card at once, draggable again; the dragged one rides the canvas.
    EXPECT_EQ(play.Hand().CurrentCard(), below);
    EXPECT_TRUE(below->GetComponent<DraggableCard>()->enabled());
    EXPECT_EQ(top->object().Parent(), &play.Level().gameCanvas->object());
    play.runner.Release(from + engine::Vec2{-300, 0});
    EXPECT_EQ(play.Hand().CurrentCard(), top);
    EXPECT_FLOAT_EQ(top->rect().anchoredPosition.x, -10.0f);
    EXPECT_EQ(play.Hand().AdditionalCards().back().Get(), below);
    EXPECT_FALSE(below->GetComponent<DraggableCard>()->enabled());
}

TEST(CardDrag, TheCardFollowsThePointerInCanvasUnits) {
    PlayFixture play;
    play.world.SetScreenSize(540, 960);  // half the reference: two canvas units per pixel
    play.runner.Step(2);
    ASSERT_FLOAT_EQ(play.CanvasScale(), 0.5f);
    PlayerCard* card = play.Hand().CurrentCard();
    const engine::Vec2 from = play.WorldPos(card->object());
    play.runner.Press(from);
    play.runner.MoveTo(from + engine::Vec2{-30, 50});
    const engine::Vec2 anchored = card->rect().anchoredPosition;
    play.runner.MoveTo(from + engine::Vec2{-40, 70});
    const engine::Vec2 moved = card->rect().anchoredPosition - anchored;
    EXPECT_NEAR(moved.x, -20.0f, 0.01f);
    EXPECT_NEAR(moved.y, 40.0f, 0.01f);
    EXPECT_NEAR(play.WorldPos(card->object()).x, from.x - 40, 0.01f);
}

TEST(CardDrag, GhostIsATranslucentCopyWithoutLogic) {
    PlayFixture play;
    play.runner.Step();
    PlayerCard* card = play.Hand().CurrentCard();
    engine::Object* ghost = card->GetComponent<DraggableCard>()->CardGhost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->name, "GhostCard");
    EXPECT_EQ(ghost->SiblingIndex(), 0);
    EXPECT_EQ(ghost->rect().anchoredPosition, (engine::Vec2{0, 0}));
    EXPECT_EQ(ghost->GetComponent<PlayerCard>(), nullptr);
    EXPECT_EQ(ghost->GetComponent<DraggableCard>(), nullptr);
    EXPECT_EQ(ghost->GetComponent<EnableRotateEffect>(), nullptr);
    auto images = ghost->FindAllInDescendants<engine::Image>();
    ASSERT_FALSE(images.empty());
    for (auto* image : images) EXPECT_FLOAT_EQ(image->color.a, 0.4f);
    // The letter shows on the ghost too.
    EXPECT_EQ(ghost->FindInDescendants<engine::TextLabel>()->text,
              card->object().FindChild("Letter")->GetComponent<engine::TextLabel>()->text);
}

TEST(SlotTap, TapMovesTheHandCardStraightToTheSlot) {
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    PlayerCard* card = play.Hand().CurrentCard();
    PlayerCardEmptySlot& target = play.Slot(0, 1);
    ASSERT_NE(target.GetComponent<TouchableEmptySlot>(), nullptr);
    play.runner.Tap(SlotPos(target));
    EXPECT_EQ(target.CurrentCard(), card);
    EXPECT_EQ(card->object().Parent(), &target.object());
    EXPECT_EQ(card->rect().anchoredPosition, (engine::Vec2{0, 0}));
    EXPECT_EQ(card->GetComponent<DraggableCard>(), nullptr);
    EXPECT_EQ(card->object().FindChild(DraggableCard::kGhostName), nullptr);
    // The tap target moved on to the next slot.
    EXPECT_EQ(target.GetComponent<TouchableEmptySlot>(), nullptr);
    EXPECT_NE(play.Slot(0, 2).GetComponent<TouchableEmptySlot>(), nullptr);
    EXPECT_TRUE(play.Hand().HasCard());
}

TEST(SlotTap, TheSlotTakesTheCardWhenTheFingerLiftsOverIt) {
    // Fingers and the mouse as a front end feeds them: a slot takes the hand card at the
    // lift, so sliding off cancels and a pinch places nothing.
    enum Op { Down, Move, Up };
    struct Touch {
        Op op;
        int64_t finger;  // 0: the mouse
        bool onSlot;     // or off the row, on nothing
    };
    struct Case {
        const char* name;
        std::vector<Touch> touches;
        bool placed;
    } cases[] = {
        {"a finger down and up on the slot", {{Down, 1, true}, {Up, 1, true}}, true},
        {"a click on the slot", {{Down, 0, true}, {Up, 0, true}}, true},
        {"a finger slid off and lifted", {{Down, 1, true}, {Move, 1, false}, {Up, 1, false}}, false},
        {"the mouse slid off and released", {{Down, 0, true}, {Move, 0, false}, {Up, 0, false}}, false},
        {"slid off and back before the lift", {{Down, 1, true}, {Move, 1, false}, {Move, 1, true}, {Up, 1, true}}, true},
        {"a pinch: a second finger while the first is down",
         {{Down, 1, true}, {Down, 2, false}, {Up, 2, false}, {Up, 1, true}}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
        play.runner.Step();
        engine::PrimaryPointer pointer(play.world.input());
        PlayerCard* card = play.Hand().CurrentCard();
        PlayerCardEmptySlot& target = play.Slot(0, 1);
        const engine::Vec2 onSlot = SlotPos(target), offRow{5, 5};
        ASSERT_FALSE(play.Row().rect().ContainsWorldPoint(offRow)) << "the point off the row must be off it";
        for (size_t i = 0; i < k.touches.size(); ++i) {
            const Touch& t = k.touches[i];
            const engine::Vec2 at = t.onSlot ? onSlot : offRow;
            const bool mouse = t.finger == 0;
            switch (t.op) {
                case Down: mouse ? pointer.MouseDown(at) : pointer.FingerDown(t.finger, at); break;
                case Move: mouse ? pointer.MouseMove(at) : pointer.FingerMove(t.finger, at); break;
                case Up: mouse ? pointer.MouseUp(at) : pointer.FingerUp(t.finger, at); break;
            }
            play.runner.Step();
            if (i == 0) {
                EXPECT_FALSE(target.HasCard()) << "the slot took the card as the finger landed";
            }
        }
        EXPECT_EQ(target.CurrentCard() == card, k.placed);
        EXPECT_EQ(play.Hand().CurrentCard() == card, !k.placed) << "the card not placed stays in the hand";
    }
}

TEST(SlotTap, ATapAnywhereOnARowPutsTheHandCardOnItsOpenSlot) {
    // Two rows of five, the second with two letters: a tap on a card, a slot, a gap or the
    // counter of a row plays the hand card on that row's open slot, and on no other.
    struct Spot {
        const char* name;
        int row;
        engine::Vec2 (*at)(PlayFixture&, int row);
    };
    const Spot spots[] = {
        {"the first letter", 0, [](PlayFixture& p, int r) { return SlotPos(p.Slot(r, 0)); }},
        {"a letter placed before", 1, [](PlayFixture& p, int r) { return SlotPos(p.Slot(r, 1)); }},
        {"a closed slot", 0, [](PlayFixture& p, int r) { return SlotPos(p.Slot(r, 4)); }},
        {"the gap between two slots", 1,
         [](PlayFixture& p, int r) { return (SlotPos(p.Slot(r, 2)) + SlotPos(p.Slot(r, 3))) / 2.0f; }},
        {"the word counter", 1, [](PlayFixture& p, int r) { return p.WorldPos(p.Row(r).WordCounter()->object()); }},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.name);
        PlayFixture play({.wordLengths = {5, 5}, .targetCounts = {1, 1}, .firstLetters = u"TS"});
        play.runner.Step();
        play.Place(1, 1, u'u');  // "su", which "sunny" continues
        play.runner.Step();
        const int open = play.Row(spot.row).CurrentWordLength();
        PlayerCard* card = play.Hand().CurrentCard();
        ASSERT_NE(card, nullptr);
        const engine::Ref<PlayerCard> held = card;
        play.runner.Tap(spot.at(play, spot.row));
        // The letter may fit that row or be blacked out there; either way it was played there.
        PlayerCardEmptySlot& slot = play.Slot(spot.row, open);
        const bool blackedOut = !held && slot.object().FindChild("BlackedOutCard");
        EXPECT_TRUE(blackedOut || (held && slot.CurrentCard() == card));
        EXPECT_EQ(play.Row(1 - spot.row).CurrentWordLength(), spot.row == 0 ? 2 : 1) << "the other row took it";
    }
    // A row that takes no card (being collected) lets a tap on it do nothing.
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    play.Row().SetIsLockedForCollecting(true);
    PlayerCard* card = play.Hand().CurrentCard();
    play.runner.Tap(SlotPos(play.Slot(0, 0)));
    EXPECT_EQ(play.Hand().CurrentCard(), card);
    EXPECT_FALSE(play.Slot(0, 1).HasCard());
}

TEST(SlotTap, TapDoesNothingWhenTheRowIsLockedOrTheDeckRanOut) {
    {
        PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
        play.runner.Step();
        play.Row().SetIsLockedForCollecting(true);
        PlayerCard* card = play.Hand().CurrentCard();
        play.Slot(0, 1).GetComponent<TouchableEmptySlot>()->Tap();
        EXPECT_EQ(play.Hand().CurrentCard(), card);
        EXPECT_FALSE(play.Slot(0, 1).HasCard());
    }
    {
        PlayFixture play({.wordLengths = {4}, .cardPackSize = 1, .currency = 500, .firstLetters = u"T"});
        play.runner.Step();
        play.Slot(0, 1).GetComponent<TouchableEmptySlot>()->Tap();  // the only card
        ASSERT_EQ(play.Pack().RemainingCardsAmount(), -1);
        play.Pack().BuyJoker();  // a card in hand while the deck is spent
        ASSERT_TRUE(play.Hand().HasCard());
        auto* tap = play.Row().EmptyCardSlots()[static_cast<size_t>(play.Row().CurrentWordLength())]
                        ->GetComponent<TouchableEmptySlot>();
        ASSERT_NE(tap, nullptr);
        const int letters = play.Row().CurrentWordLength();
        tap->Tap();
        EXPECT_TRUE(play.Hand().HasCard());
        EXPECT_EQ(play.Row().CurrentWordLength(), letters);
    }
}

TEST(CardDrag, AJokerTheRowHandsBackCanBeDraggedAgain) {
    // No word of the fixture begins with k, so the row gives the joker back.
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"K"});
    play.runner.Step();
    auto* joker = GameDesignData::Get().cardPrefab.InstantiateAs<PlayerCard>(&play.Hand().object());
    joker->Initialize(u'?', nullptr, false);
    play.Pack().TakeBackCard(joker);
    play.runner.Step();
    PlayerCardEmptySlot& target = play.Slot(0, 1);

    play.runner.Drag(play.WorldPos(joker->object()), SlotPos(target));
    ASSERT_FALSE(joker->object().IsDestroyed());
    ASSERT_EQ(play.Hand().CurrentCard(), joker);
    EXPECT_FALSE(target.HasCard());
    auto* drag = joker->GetComponent<DraggableCard>();
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->IsDragging());
    ASSERT_NE(drag->CardGhost(), nullptr);
    EXPECT_EQ(drag->CardGhost()->rect().anchoredPosition, (engine::Vec2{0, 0}));

    // The second drag picks it up like any hand card, and a far drop brings it home.
    DraggableCard* again = StartDrag(play);
    ASSERT_EQ(again, drag);
    EXPECT_TRUE(again->IsDragging());
    EXPECT_EQ(joker->object().Parent(), &play.Level().gameCanvas->object());
    play.runner.Release(play.WorldPos(joker->object()));
    EXPECT_EQ(play.Hand().CurrentCard(), joker);
    EXPECT_NE(joker->GetComponent<DraggableCard>(), nullptr);
}

TEST(CardDrag, NoSlotEverTakesASecondCardWhileADragIsHeld) {
    // A card is stacked under the dragged one, so a tap on the targeted slot has a hand
    // card to place. Once through a second press that the engine delivers while the drag
    // is held, once through a tap that fills the slot before the release.
    for (const bool secondPress : {true, false}) {
        SCOPED_TRACE(secondPress);
        PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
        play.runner.Step();
        PlayerCard* below = play.Hand().CurrentCard();
        play.Pack().OnDeckPressed();
        play.runner.Step();
        DraggableCard* drag = StartDrag(play);
        PlayerCard* dragged = drag->GetComponent<PlayerCard>();
        ASSERT_EQ(play.Hand().CurrentCard(), below);
        PlayerCardEmptySlot& target = play.Slot(0, 1);
        HoldCardAt(dragged, SlotPos(target));
        play.runner.Step();
        ASSERT_EQ(drag->ClosestSlot(), &target);

        if (secondPress) {
            play.runner.Press(SlotPos(target));
            // The held drag ended first, on its slot; the press then found no free slot there.
            EXPECT_EQ(target.CurrentCard(), dragged);
            EXPECT_EQ(play.Hand().CurrentCard(), below);
        } else {
            target.GetComponent<TouchableEmptySlot>()->Tap();
            ASSERT_EQ(target.CurrentCard(), below);
        }
        play.runner.Release(SlotPos(target));
        play.runner.Step();
        EXPECT_EQ(target.object().FindAllInDescendants<PlayerCard>().size(), 1u);
        EXPECT_TRUE(target.AdditionalCards().empty());
        if (!secondPress) {
            EXPECT_EQ(play.Hand().CurrentCard(), dragged);  // the slot it aimed at was taken
        }
    }
}

TEST(CardDrag, TheHeldCardStaysOnTopOfWhatTheLevelShowsMeanwhile) {
    // The level's canvas draws its children in order; whatever a row or the deck puts there
    // during the drag (a price text, a sign) still goes under the card in the finger.
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    DraggableCard* drag = StartDrag(play);
    engine::Object& canvas = play.Level().gameCanvas->object();
    ASSERT_EQ(drag->object().Parent(), &canvas);
    engine::Object* later = GameDesignData::Get().floatingTextUIPrefab.Instantiate(&canvas);
    ASSERT_EQ(canvas.Child(canvas.ChildCount() - 1), later);
    play.runner.MoveTo(play.WorldPos(drag->object()) + engine::Vec2{0, 30});
    EXPECT_EQ(canvas.Child(canvas.ChildCount() - 1), &drag->object());
}

namespace {

// The rules have put the card where it goes; it is drawn on its way there from `from`, and
// arrives once its move's time is out.
void ExpectGlide(PlayFixture& play, engine::Object& card, engine::Vec2 from, engine::Vec2 to, CardTravel::Move move) {
    EXPECT_NEAR((play.WorldPos(card) - to).Length(), 0.0f, 0.01f) << "the rules moved it at once";
    const engine::Vec2 drawn = CardTravel::DrawnPosition(card);
    const float whole = (to - from).Length();
    ASSERT_GT(whole, 50.0f);
    EXPECT_GT((drawn - to).Length(), 1.0f) << "drawn on its way, not there yet";
    EXPECT_LE((drawn - to).Length(), whole + 0.01f);
    EXPECT_NEAR((drawn - from).Length() + (drawn - to).Length(), whole, 0.5f) << "on the straight way";
    play.runner.RunSeconds(CardTravel::SecondsFor(move));
    play.runner.Step();
    EXPECT_NEAR((CardTravel::DrawnPosition(card) - to).Length(), 0.0f, 0.01f);
    EXPECT_EQ(card.GetComponent<CardTravel>(), nullptr);
}

}  // namespace

TEST(CardTravel, EveryMoveOfACardGlidesWhileTheRulesMoveItAtOnce) {
    PlayFixture play({.wordLengths = {4}, .targetCounts = {3}, .firstLetters = u"T"});
    play.runner.RunSeconds(1);
    const engine::Vec2 hand = SlotPos(play.Hand());
    {
        SCOPED_TRACE("a tap sends the hand card to the slot, and the deck deals the next");
        PlayerCard* card = play.Hand().CurrentCard();
        PlayerCardEmptySlot& slot = play.Slot(0, 1);
        play.runner.Tap(SlotPos(slot));
        ASSERT_EQ(slot.CurrentCard(), card);
        EXPECT_EQ(card->rect().anchoredPosition, (engine::Vec2{0, 0}));
        PlayerCard* dealt = play.Hand().CurrentCard();
        ASSERT_NE(dealt, nullptr);
        const engine::Vec2 deckAt = dealt->GetComponent<CardTravel>() ? CardTravel::DrawnPosition(dealt->object()) : hand;
        EXPECT_LT(deckAt.x, hand.x) << "the dealt card comes from the deck, left of the hand";
        ExpectGlide(play, card->object(), hand, SlotPos(slot), CardTravel::Move::HandToSlot);
    }
    {
        SCOPED_TRACE("a drop out of reach flies back to the hand");
        PlayerCard* card = play.Hand().CurrentCard();
        const engine::Vec2 far = hand + engine::Vec2{0, 400};
        play.runner.Drag(play.WorldPos(card->object()), far);
        ASSERT_EQ(play.Hand().CurrentCard(), card);
        ExpectGlide(play, card->object(), far, hand, CardTravel::Move::BackToHand);
    }
    {
        SCOPED_TRACE("a drop near the slot settles on it");
        PlayerCard* card = play.Hand().CurrentCard();
        PlayerCardEmptySlot& slot = play.Slot(0, 2);
        const engine::Vec2 near = SlotPos(slot) + engine::Vec2{0, 120};
        play.runner.Drag(play.WorldPos(card->object()), near);
        ASSERT_EQ(slot.CurrentCard(), card);
        ExpectGlide(play, card->object(), near, SlotPos(slot), CardTravel::Move::DropToSlot);
    }
    {
        SCOPED_TRACE("a tapped joker's letter finishes the joker's way");
        auto* joker = GameDesignData::Get().cardPrefab.InstantiateAs<PlayerCard>(&play.Hand().object());
        joker->Initialize(u'?', nullptr, false);
        play.Pack().TakeBackCard(joker);
        play.runner.RunSeconds(0.5f);
        PlayerCardEmptySlot& slot = play.Slot(0, 3);
        play.runner.Tap(SlotPos(slot));
        ASSERT_TRUE(slot.HasCard());
        ASSERT_NE(slot.CurrentCard()->Letter(), u'?');
        ExpectGlide(play, slot.CurrentCard()->object(), hand, SlotPos(slot), CardTravel::Move::HandToSlot);
    }
}

TEST(SlotTap, ASecondTapWhileTheCardGlidesOntoTheRowWaitsForIt) {
    // The first card dies on the row (no four-letter word starts with "tx"), so its slot is
    // free again at once: a double tap used to play the next card, unseen, right after it.
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    PlayerCard* below = play.Hand().CurrentCard();
    auto* dead = GameDesignData::Get().cardPrefab.InstantiateAs<PlayerCard>(&play.Hand().object());
    dead->Initialize(u'x', nullptr, false);
    play.Pack().TakeBackCard(dead);
    play.runner.RunSeconds(0.5f);
    PlayerCardEmptySlot& slot = play.Slot(0, 1);

    play.runner.Tap(SlotPos(slot));
    ASSERT_EQ(play.BlackedOutCount(), 1);
    ASSERT_EQ(play.Hand().CurrentCard(), below);
    play.runner.Tap(SlotPos(slot));
    EXPECT_FALSE(slot.HasCard());
    EXPECT_EQ(play.Hand().CurrentCard(), below);

    // Once the glide is over the row takes taps again.
    play.runner.RunSeconds(CardTravel::SecondsFor(CardTravel::Move::HandToSlot));
    play.runner.Tap(SlotPos(slot));
    EXPECT_EQ(slot.CurrentCard(), below);
}

TEST(CardTravel, ACollectedRowsCardsLeaveAsLooksOnly) {
    PlayFixture play({.wordLengths = {4}, .targetCounts = {2}, .firstLetters = u"T"});
    play.world.SetScreenSize(540, 960);  // a canvas scale other than 1
    play.runner.Step(2);
    play.PlaceWord(0, u"ree");
    play.runner.RunUntil([&] { return !play.Row().IsLockedForCollecting(); }, 2);
    engine::Object& canvas = play.Level().gameCanvas->object();
    auto leaving = [&] {
        std::vector<engine::Object*> out;
        for (auto* d : canvas.FindAllInDescendants<CardDeparture>()) out.push_back(&d->object());
        return out;
    };
    const auto copies = leaving();
    ASSERT_EQ(copies.size(), 4u);
    // As big on screen as the card it copies.
    EXPECT_NEAR(copies[0]->rect().LossyScale().x, play.Slot(0, 0).object().rect().LossyScale().x, 0.01f);
    const engine::Vec2 handle = play.WorldPos(*play.Level().levelProgressDisplayer->handlePoint);
    const float startDistance = (play.WorldPos(*copies[3]) - handle).Length();
    for (engine::Object* copy : copies) {
        EXPECT_EQ(copy->name, CardDeparture::kName);
        EXPECT_EQ(copy->FindInDescendants<PlayerCard>(true), nullptr);
        EXPECT_EQ(copy->FindInDescendants<CardNail>(true), nullptr);
        EXPECT_EQ(copy->FindInDescendants<CardCollectable>(true), nullptr);
        for (auto* graphic : copy->FindAllInDescendants<engine::Graphic>(true)) EXPECT_FALSE(graphic->raycastTarget);
    }
    // The rules are done with them: the row holds its first letter again.
    EXPECT_EQ(play.Row().CurrentWordAsString(), "t");
    play.runner.RunSeconds(CardTravel::SecondsFor(CardTravel::Move::Leave) / 2);
    ASSERT_EQ(leaving().size(), 4u);
    EXPECT_LT((play.WorldPos(*copies[3]) - handle).Length(), startDistance);
    play.runner.RunSeconds(CardTravel::SecondsFor(CardTravel::Move::Leave) / 2);
    play.runner.Step();
    EXPECT_TRUE(leaving().empty());
}

TEST(CardTravel, WithReducedMotionEveryMoveIsInstant) {
    PlayFixture play({.wordLengths = {4}, .targetCounts = {3}, .firstLetters = u"T"});
    GameSettings::SetReduceMotion(true);
    play.runner.RunSeconds(1);
    const engine::Vec2 hand = SlotPos(play.Hand());
    PlayerCard* card = play.Hand().CurrentCard();
    PlayerCardEmptySlot& slot = play.Slot(0, 1);
    play.runner.Tap(SlotPos(slot));
    ASSERT_EQ(slot.CurrentCard(), card);
    EXPECT_EQ(card->GetComponent<CardTravel>(), nullptr);
    EXPECT_NEAR((CardTravel::DrawnPosition(card->object()) - SlotPos(slot)).Length(), 0.0f, 0.01f);
    PlayerCard* dealt = play.Hand().CurrentCard();
    ASSERT_NE(dealt, nullptr);
    EXPECT_EQ(dealt->GetComponent<CardTravel>(), nullptr) << "the dealt card is in the hand at once";
    // A drop out of reach is home at once, and the row takes the next tap straight away.
    play.runner.Drag(play.WorldPos(dealt->object()), hand + engine::Vec2{0, 400});
    EXPECT_EQ(dealt->GetComponent<CardTravel>(), nullptr);
    play.runner.Tap(SlotPos(play.Slot(0, 2)));
    EXPECT_EQ(play.Slot(0, 2).CurrentCard(), dealt);
}
