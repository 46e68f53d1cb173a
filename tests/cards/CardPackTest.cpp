#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>
#include <vector>

#include "cards/CardTravel.h"
#include "cards/PlayFixture.h"
#include "effects/EnableRotateEffect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Image.h"
#include "ui/UI_CurrencyDisplayer.h"
#include "ui/UI_HandStackBadge.h"

using playtest::LevelSetup;
using playtest::PlayFixture;

namespace {

std::string CounterLabel(PlayerCardPack& pack) {
    return pack.packPoint->FindChild("Backface")->FindInDescendants<engine::TextLabel>()->text;
}

// Dealt letters that come from the dictionary are lower case; the alphabet's are capitals.
bool IsHelpful(char16_t c) { return c == u'?' || (c >= u'a' && c <= u'z'); }

}  // namespace

TEST(CardPackTest, DummyStackFollowsThePackSize) {
    const std::pair<int, int> table[] = {{0, 0}, {3, 3}, {5, 5}, {12, 5}};
    for (auto [size, dummies] : table) {
        SCOPED_TRACE(size);
        PlayFixture play({.cardPackSize = size});
        PlayerCardPack& pack = play.Pack();
        EXPECT_EQ(pack.DummyCardsShown(), dummies);
        EXPECT_EQ(pack.RemainingCardsInDeck(), size);
        // Fanned to the left of the backface, 5 units apart, the first furthest away.
        auto cards = pack.packPoint->FindAllInDescendants<PlayerCard>();
        ASSERT_EQ(static_cast<int>(cards.size()), dummies);
        for (int i = 0; i < dummies; ++i) {
            EXPECT_FLOAT_EQ(cards[static_cast<size_t>(i)]->rect().anchoredPosition.x, -5.0f * static_cast<float>(dummies - i));
            EXPECT_EQ(cards[static_cast<size_t>(i)]->Letter(), u' ');
        }
        // The sheen the template put first now lies over everything.
        EXPECT_EQ(pack.packPoint->Child(pack.packPoint->ChildCount() - 1)->name, "Sheen");
    }
}

TEST(CardPackTest, ThreeCardDeckLosesOneDummyPerDeal) {
    PlayFixture play({.cardPackSize = 3});
    PlayerCardPack& pack = play.Pack();
    play.runner.Step();  // the first deal, before the first frame
    EXPECT_EQ(pack.RemainingCardsInDeck(), 2);
    EXPECT_EQ(pack.DummyCardsShown(), 2);
    EXPECT_EQ(CounterLabel(pack), "2");
    pack.OnDeckPressed();
    EXPECT_EQ(pack.RemainingCardsInDeck(), 1);
    EXPECT_EQ(pack.DummyCardsShown(), 1);
    pack.OnDeckPressed();
    EXPECT_EQ(pack.RemainingCardsInDeck(), 0);
    EXPECT_EQ(pack.DummyCardsShown(), 0);
    play.runner.Step();
    EXPECT_EQ(CounterLabel(pack), "0");
    // With the counter at 0 a press does nothing.
    const int clicks = play.Played(look::kClipDeckPressed);
    pack.OnDeckPressed();
    EXPECT_EQ(pack.RemainingCardsInDeck(), 0);
    EXPECT_EQ(play.Played(look::kClipDeckPressed), clicks);
}

TEST(CardPackTest, ALargerDeckKeepsFiveDummiesUntilFewerCardsAreLeft) {
    // Past five cards the stack shows five; from then on one goes with each deal, the one
    // furthest left, and those left keep their places: as many show as the counter says.
    for (int size : {6, 12}) {
        SCOPED_TRACE(size);
        PlayFixture play({.cardPackSize = size});
        play.runner.Step();
        PlayerCardPack& pack = play.Pack();
        for (int counter = size - 1;; --counter) {
            SCOPED_TRACE(counter);
            ASSERT_EQ(pack.RemainingCardsInDeck(), counter);
            const int shown = std::min(5, counter);
            EXPECT_EQ(pack.DummyCardsShown(), shown);
            const auto dummies = pack.packPoint->FindAllInDescendants<PlayerCard>();
            ASSERT_EQ(static_cast<int>(dummies.size()), shown);
            for (int i = 0; i < shown; ++i)
                EXPECT_FLOAT_EQ(dummies[static_cast<size_t>(i)]->rect().anchoredPosition.x, -5.0f * static_cast<float>(shown - i));
            EXPECT_EQ(pack.packPoint->Child(pack.packPoint->ChildCount() - 1)->name, "Sheen");
            if (counter == 0) break;
            pack.OnDeckPressed();
        }
    }
}

TEST(CardPackTest, EmptyDeckDealsNothingAndTheLevelIsLost) {
    PlayFixture play({.cardPackSize = 0});
    play.runner.Step();
    EXPECT_EQ(play.Pack().RemainingCardsInDeck(), -1);
    EXPECT_EQ(play.Pack().RemainingCardsAmount(), -1);
    EXPECT_FALSE(play.Hand().HasCard());
    play.runner.Step();
    EXPECT_EQ(CounterLabel(play.Pack()), "0");
    EXPECT_EQ(play.Manager().state, GameManager::GameState::Over);
    // Further refills do nothing while the count stays below 0.
    play.Pack().RefillEmptyCardSlots();
    EXPECT_EQ(play.Pack().RemainingCardsInDeck(), -1);
}

TEST(CardPackTest, DeckOfNDealsExactlyNCards) {
    // Deck presses and placements together; jokers and first letters are not from the deck.
    PlayFixture play({.wordLengths = {4}, .targetCounts = {3}, .cardPackSize = 6, .firstLetters = u"T"});
    play.runner.Step();
    PlayerCardPack& pack = play.Pack();
    int dealt = 1;
    for (int i = 0; i < 2; ++i) {
        pack.OnDeckPressed();
        ++dealt;
    }
    // Play the hand card and the stacked ones by taps until the deck runs dry.
    for (int guard = 0; guard < 50 && pack.RemainingCardsAmount() >= 0; ++guard) {
        const int before = pack.RemainingCardsInDeck();
        IncompleteWord& row = play.Row();
        if (row.IsLockedForCollecting()) {
            play.runner.RunSeconds(1.1f);
            continue;
        }
        play.Slot(0, row.CurrentWordLength()).GetComponent<TouchableEmptySlot>()->Tap();
        if (pack.RemainingCardsInDeck() < before && pack.RemainingCardsInDeck() >= 0) ++dealt;
        // The row takes the next tap once the card has glided onto it.
        play.runner.RunUntil([&] { return !CardTravel::AnyArrivingUnder(row.object()); }, 1);
    }
    EXPECT_EQ(dealt, 6);
    EXPECT_EQ(pack.RemainingCardsInDeck(), -1);
    EXPECT_FALSE(play.Hand().HasCard());
}

TEST(CardPackTest, DeckPressKeepsTheHandCardUnderneath) {
    PlayFixture play({.cardPackSize = 6});
    play.runner.Step();  // first deal: counter 5
    PlayerCardPack& pack = play.Pack();
    PlayerCard* old = play.Hand().CurrentCard();
    ASSERT_EQ(pack.RemainingCardsInDeck(), 5);
    pack.OnDeckPressed();
    play.runner.Step();
    EXPECT_EQ(pack.RemainingCardsInDeck(), 4);
    EXPECT_EQ(pack.RemainingCardsAmount(), 5);
    EXPECT_EQ(CounterLabel(pack), "4");
    PlayerCard* top = play.Hand().CurrentCard();
    EXPECT_NE(top, old);
    EXPECT_FLOAT_EQ(top->rect().anchoredPosition.x, -10.0f);
    EXPECT_EQ(play.Hand().AdditionalCards().back().Get(), old);
    // The press plays the deck sound with a little pitch variation.
    ASSERT_EQ(play.Played(look::kClipDeckPressed), 1);
    for (auto& p : play.audio->played) {
        if (p.clip != look::kClipDeckPressed) continue;
        EXPECT_NEAR(p.pitch, 1.0f, 0.05f + 1e-6f);
    }
}

TEST(CardPackTest, LetterDrawChoosesHelpfulOrAlphabetLetters) {
    struct Case {
        const char* what;
        int levelsFinished;
        bool rowsInNeed;
        int counter;  // deck counter when the letter is drawn
        std::vector<float> values;  // unit draws queued
        bool helpful;
        int valueDraws;  // unit draws the choice makes before the alphabet draw
    };
    const Case cases[] = {
        {"level 1 always helps", 0, true, 10, {}, true, 0},
        {"level 2, lucky draw", 1, true, 10, {0.76f}, true, 1},
        {"level 2, draw at 0.75", 1, true, 10, {0.75f, 0.1f}, false, 2},
        {"last three cards help", 1, true, 2, {0.1f}, true, 1},
        {"fourth-last does not", 1, true, 3, {0.1f, 0.1f}, false, 2},
        {"no row needs words, level 1", 0, false, 10, {0.1f}, false, 1},
        {"no row needs words, last card", 1, false, 0, {0.1f}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayFixture play({.cardPackSize = c.counter + 1, .levelsFinished = c.levelsFinished});
        play.runner.Step();
        ASSERT_EQ(play.Pack().RemainingCardsInDeck(), c.counter);
        if (!c.rowsInNeed) play.Row().SetCollectedWords({"tree"});
        play.random->values.assign(c.values.begin(), c.values.end());
        play.random->valueDraws = 0;
        const char16_t letter = play.Pack().GetNewRandomLetter();
        EXPECT_EQ(IsHelpful(letter), c.helpful) << static_cast<int>(letter);
        EXPECT_EQ(play.random->valueDraws, c.valueDraws);
    }
}

TEST(CardPackTest, AlphabetDrawTakesTheCommonHalfUnlessTheDrawIsAbove0_8) {
    PlayFixture play({.levelsFinished = 1});
    play.runner.Step();
    play.Row().SetCollectedWords({"tree"});  // no row needs words: always the alphabet
    const std::string alphabet = GameDesignData::Get().lettersInRarityOrder;  // 26 letters, half 13
    struct Case {
        float value;
        int a, b, index;
    };
    const Case cases[] = {{0.8f, 0, 13, 0}, {0.8f, 0, 13, 12}, {0.81f, 13, 26, 13}, {1.0f, 13, 26, 25}};
    for (const Case& c : cases) {
        play.random->QueueValue(c.value);
        play.random->QueueInt(c.a, c.b, c.index);
        EXPECT_EQ(play.Pack().GetNewRandomLetter(), static_cast<char16_t>(alphabet[static_cast<size_t>(c.index)]));
        const auto half = std::make_pair(c.a, c.b);
        EXPECT_TRUE(play.random->ints[half].empty()) << "drew from the wrong half";
    }
}

TEST(CardPackTest, JokerButtonAppearsAtFiveRemainingWithEnoughCurrency) {
    for (int currency : {199, 200}) {
        SCOPED_TRACE(currency);
        PlayFixture play({.cardPackSize = 7, .currency = currency});
        play.runner.Step();  // counter 6: six to come
        EXPECT_FALSE(play.Pack().jokerBuyButton->ActiveSelf());
        play.Pack().OnDeckPressed();  // counter 5, one under the hand card: still 6 to come
        play.runner.Step();
        EXPECT_EQ(play.Pack().RemainingCardsAmount(), 6);
        EXPECT_FALSE(play.Pack().jokerBuyButton->ActiveSelf());
        play.Hand().DetachCard();  // the top card leaves; 5 to come
        play.Pack().OnDeckPressed();
        play.runner.Step();
        EXPECT_EQ(play.Pack().RemainingCardsAmount(), 5);
        EXPECT_EQ(play.Pack().jokerBuyButton->ActiveSelf(), currency >= 200);
    }
}

TEST(CardPackTest, JokerButtonHidesWhenTheCounterChangesOutsidePlaying) {
    // Waiting: a deck press changes the counter. Over: the last card is played and the
    // refill finds the deck empty, which is the loss itself.
    for (auto state : {GameManager::GameState::Waiting, GameManager::GameState::Over}) {
        SCOPED_TRACE(static_cast<int>(state));
        PlayFixture play({.cardPackSize = 3, .currency = 1000});
        play.runner.Step();
        PlayerCardPack& pack = play.Pack();
        ASSERT_TRUE(pack.jokerBuyButton->ActiveSelf());
        if (state == GameManager::GameState::Waiting) {
            play.Manager().state = state;
            pack.OnDeckPressed();
        } else {
            while (pack.RemainingCardsInDeck() >= 0) {
                engine::Destroy(&play.Hand().CurrentCard()->object());
                play.Hand().DetachCard();
                pack.RefillEmptyCardSlots();
            }
        }
        play.runner.Step();
        ASSERT_EQ(play.Manager().state, state);
        EXPECT_FALSE(pack.jokerBuyButton->ActiveSelf());
    }
}

TEST(CardPackTest, TheOfferLeavesASettledLevelEvenBeforeTheControllerHasSeenIt) {
    // The controller is held back, so its state stays Playing: the deck must see the ending
    // for itself, whatever the order of the frame's updates.
    const std::vector<std::pair<const char*, std::function<void(PlayFixture&)>>> endings = {
        {"no card left",
         [](PlayFixture& p) {
             while (p.Pack().RemainingCardsAmount() >= 0) {
                 engine::Destroy(&p.Hand().CurrentCard()->object());
                 p.Hand().DetachCard();
                 p.Pack().RefillEmptyCardSlots();
             }
         }},
        {"the last word collected", [](PlayFixture& p) { p.PlaceWord(0, u"ree"); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        PlayFixture play({.cardPackSize = 3, .currency = 1000});
        play.runner.Step();
        ASSERT_TRUE(play.Pack().jokerBuyButton->ActiveSelf());
        play.Manager().SetEnabled(false);
        end(play);
        play.runner.Step(3);
        ASSERT_EQ(play.Manager().state, GameManager::GameState::Playing);
        EXPECT_FALSE(play.Pack().jokerBuyButton->ActiveSelf());
    }
}

TEST(CardPackTest, BuyingAJokerChargesOnceAndPutsItOnTop) {
    PlayFixture play({.cardPackSize = 5, .currency = 200});
    play.runner.Step();
    PlayerCardPack& pack = play.Pack();
    ASSERT_TRUE(pack.jokerBuyButton->ActiveSelf());
    auto* currency = play.Manager().CurrentLevel()->object().FindInDescendants<UI_CurrencyDisplayer>();
    ASSERT_NE(currency, nullptr);
    const int startCurrency = currency->currencyAtLevelStart;
    PlayerCard* previous = play.Hand().CurrentCard();
    const int counter = pack.RemainingCardsInDeck();

    pack.jokerBuyButton->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(GameData::TotalPlayerCurrency(), 0);
    EXPECT_EQ(currency->currencyAtLevelStart, startCurrency - 200);
    EXPECT_EQ(pack.JokersBoughtAmount(), 1);
    EXPECT_EQ(pack.RemainingCardsInDeck(), counter);  // a joker is an extra card
    EXPECT_FALSE(pack.jokerBuyButton->ActiveSelf());
    PlayerCard* joker = play.Hand().CurrentCard();
    ASSERT_NE(joker, nullptr);
    EXPECT_EQ(joker->Letter(), u'?');
    EXPECT_TRUE(joker->jokerImage->enabled());
    EXPECT_EQ(joker->GetComponent<EnableRotateEffect>(), nullptr);
    EXPECT_NE(joker->GetComponent<DraggableCard>(), nullptr);
    EXPECT_EQ(play.Hand().AdditionalCards().back().Get(), previous);

    // "-$200" in red, 50 units above the button, on the game canvas.
    auto texts = play.Level().gameCanvas->object().FindAllInDescendants<UI_FloatingText>();
    UI_FloatingText* price = nullptr;
    for (auto* t : texts)
        if (PlayFixture::TextOf(t) == "-$200") price = t;
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->textMesh->color, (engine::Color{1, 0.36f, 0.37f, 1}));
    EXPECT_FALSE(price->FliesToProgressBar());
    const float scale = play.CanvasScale();
    EXPECT_NEAR(price->rect().WorldPosition().y, pack.jokerBuyButton->rect().WorldPosition().y + 50 * scale, 0.01f);

    // Never again in this level, whatever the counter does.
    GameData::SetTotalPlayerCurrency(1000);
    for (int i = 0; i < 3; ++i) {
        pack.OnDeckPressed();
        play.runner.Step();
        EXPECT_FALSE(pack.jokerBuyButton->ActiveSelf());
    }
}

TEST(CardPackTest, BuyingWithoutEnoughCurrencyOnlyHidesTheButton) {
    PlayFixture play({.cardPackSize = 5, .currency = 150});
    play.runner.Step();
    play.Pack().jokerBuyButton->SetActive(true);
    PlayerCard* hand = play.Hand().CurrentCard();
    play.Pack().BuyJoker();
    EXPECT_EQ(GameData::TotalPlayerCurrency(), 150);
    EXPECT_EQ(play.Pack().JokersBoughtAmount(), 0);
    EXPECT_EQ(play.Hand().CurrentCard(), hand);
    EXPECT_FALSE(play.Pack().jokerBuyButton->ActiveSelf());
}

TEST(CardPackTest, ExtraCardsAfterALossAreAllDealt) {
    for (int amount : {1, 5}) {
        SCOPED_TRACE(amount);
        PlayFixture play({.cardPackSize = 0});
        play.runner.Step(2);
        ASSERT_EQ(play.Pack().RemainingCardsInDeck(), -1);
        play.Pack().GiveExtraCards(amount);
        EXPECT_TRUE(play.Hand().HasCard());
        EXPECT_EQ(play.Pack().RemainingCardsInDeck(), amount - 1);
        auto texts = PlayFixture::TextsUnder(*play.Pack().packPoint);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(PlayFixture::TextOf(texts[0]), "+" + std::to_string(amount));
        EXPECT_EQ(texts[0]->textMesh->color, (engine::Color{0.27f, 0.91f, 0.24f, 1}));
        EXPECT_FLOAT_EQ(texts[0]->rect().anchoredPosition.y, 100.0f);
        EXPECT_EQ(play.Pack().DummyCardsShown(), 0);  // the stack is not restored
        play.runner.Step();
        EXPECT_EQ(CounterLabel(play.Pack()), std::to_string(amount - 1));
    }
}

TEST(CardPackTest, TheLastCardHeldInADragIsStillToComeWhenARowIsCleared) {
    // The only card of the deck is in hand when a word is collected; the player picks it up
    // before the row is cleared, and the clear's refill must not find the deck empty under
    // the finger.
    PlayFixture play({.wordLengths = {4}, .targetCounts = {2}, .cardPackSize = 1, .firstLetters = u"T"});
    play.runner.Step();
    ASSERT_EQ(play.Pack().RemainingCardsInDeck(), 0);
    play.PlaceWord(0, u"ree");
    ASSERT_TRUE(play.Row().IsLockedForCollecting());
    PlayerCard* last = play.Hand().CurrentCard();
    ASSERT_NE(last, nullptr);
    const engine::Vec2 from = play.WorldPos(last->object());
    play.runner.Press(from);
    play.runner.MoveTo(from + engine::Vec2{0, 60});
    play.runner.RunSeconds(IncompleteWord::kCollectDelaySeconds + 0.2f);
    ASSERT_FALSE(play.Row().IsLockedForCollecting());
    ASSERT_TRUE(last->GetComponent<DraggableCard>()->IsDragging());
    EXPECT_EQ(play.Pack().RemainingCardsInDeck(), 0);
    EXPECT_EQ(play.Manager().state, GameManager::GameState::Playing);

    play.runner.Release(from + engine::Vec2{0, 60});
    play.runner.Step();
    ASSERT_EQ(play.Hand().CurrentCard(), last);
    EXPECT_EQ(play.Pack().RemainingCardsInDeck(), 0);
    EXPECT_EQ(play.Manager().state, GameManager::GameState::Playing);

    // Only once it is played, with nothing in hand, in flight or to come, is the deck spent.
    play.Slot(0, 1).GetComponent<TouchableEmptySlot>()->Tap();
    play.runner.Step();
    EXPECT_EQ(play.Slot(0, 1).CurrentCard(), last);
    EXPECT_EQ(play.Pack().RemainingCardsInDeck(), -1);
    EXPECT_EQ(play.Manager().state, GameManager::GameState::Over);
}

TEST(CardPackTest, TheDecksLastCardPlayedByADragOrATapEndsTheLevel) {
    // Dropped on a row it fits, the last card leaves nothing in hand, in the finger or in the
    // deck: the level is lost, whichever way the card was put there.
    struct Way {
        const char* name;
        void (*play)(PlayFixture&, PlayerCard&);
    };
    const Way ways[] = {
        {"a drag",
         [](PlayFixture& p, PlayerCard& card) {
             p.runner.Drag(p.WorldPos(card.object()), p.WorldPos(p.Slot(0, 1).object()));
         }},
        {"a tap", [](PlayFixture& p, PlayerCard&) { p.runner.Tap(p.WorldPos(p.Slot(0, 1).object())); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        PlayFixture play({.wordLengths = {4}, .cardPackSize = 1, .firstLetters = u"T"});
        play.runner.Step();
        PlayerCard* last = play.Hand().CurrentCard();
        ASSERT_NE(last, nullptr);
        ASSERT_EQ(play.Pack().RemainingCardsInDeck(), 0);
        way.play(play, *last);
        ASSERT_EQ(play.Slot(0, 1).CurrentCard(), last) << "level 1 deals a letter that fits";
        ASSERT_FALSE(play.Row().IsLockedForCollecting());
        play.runner.RunUntil([&] { return play.Manager().state != GameManager::GameState::Playing; }, 3.0f);
        EXPECT_EQ(play.Pack().RemainingCardsAmount(), -1);
        EXPECT_EQ(play.Manager().state, GameManager::GameState::Over);
    }
}

namespace {
float LeftEdge(const engine::Object& o) {
    float x = 1e9f;
    for (const engine::Vec2& c : o.rect().WorldCorners()) x = std::min(x, c.x);
    return x;
}
float RightEdge(const engine::Object& o) {
    float x = -1e9f;
    for (const engine::Vec2& c : o.rect().WorldCorners()) x = std::max(x, c.x);
    return x;
}
}  // namespace

TEST(CardPackTest, TheHandStackShowsHowManyCardsAreHeld) {
    PlayFixture play({.cardPackSize = 20});
    play.runner.Step();
    auto* badge = play.Pack().GetComponent<UI_HandStackBadge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->badge->ActiveSelf());  // one card: nothing lies under it
    for (int i = 0; i < 3; ++i) play.Pack().OnDeckPressed();
    play.runner.Step();
    EXPECT_TRUE(badge->badge->ActiveSelf());
    EXPECT_EQ(badge->countTextMesh->text, "4");
    // Picking up the top card leaves three in hand; putting it back makes four again.
    PlayerCard* top = play.Hand().CurrentCard();
    const engine::Vec2 from = play.WorldPos(top->object());
    play.runner.Press(from);
    play.runner.MoveTo(from + engine::Vec2{0, 300});
    EXPECT_EQ(badge->countTextMesh->text, "3");
    play.runner.Release(from + engine::Vec2{0, 300});
    play.runner.Step();
    EXPECT_EQ(badge->countTextMesh->text, "4");
    // Presses let through to the hand card under the badge.
    EXPECT_FALSE(badge->badge->GetComponent<engine::Image>()->raycastTarget);
}

TEST(CardPackTest, AHandStackAtItsWidestStaysClearOfTheDeck) {
    PlayFixture play({.cardPackSize = 20});
    play.runner.Step();
    for (int i = 0; i < 12; ++i) play.Pack().OnDeckPressed();
    play.runner.Step();
    ASSERT_FLOAT_EQ(play.Hand().CurrentCard()->rect().anchoredPosition.x, -100.0f);  // the rule's widest
    float deckRight = -1e9f;
    for (size_t i = 0; i < play.Pack().packPoint->ChildCount(); ++i)
        deckRight = std::max(deckRight, RightEdge(*play.Pack().packPoint->Child(i)));
    EXPECT_LT(deckRight, LeftEdge(play.Hand().CurrentCard()->object()));
}
