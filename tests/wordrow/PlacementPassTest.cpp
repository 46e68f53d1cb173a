#include <gtest/gtest.h>

#include "cards/PlayFixture.h"
#include "data/GameSettings.h"
#include "effects/EnableRotateEffect.h"
#include "engine/widgets/TextLabel.h"
#include "words/GameDictionary.h"
#include "wordrow/CardNail.h"
#include "wordrow/IncompleteWordCounter.h"

using playtest::LevelSetup;
using playtest::PlayFixture;

namespace {

bool Nailed(PlayerCard* card) { return card && card->object().FindInDescendants<CardNail>() != nullptr; }
int Nails(PlayerCard* card) { return card ? static_cast<int>(card->object().FindAllInDescendants<CardNail>().size()) : 0; }
bool Tappable(PlayerCardEmptySlot& slot) { return slot.GetComponent<TouchableEmptySlot>() != nullptr; }

// How much of an object shows: its width on screen against the slot's, times its opacity.
float Shown(const engine::Object& o, const engine::Object& slot) {
    float opacity = 1;
    for (const engine::Object* p = &o; p; p = p->Parent())
        if (auto* group = p->GetComponent<engine::CanvasGroup>()) opacity *= group->alpha;
    const auto width = [](const engine::Object& x) { return x.rect().WorldCorners()[2].x - x.rect().WorldCorners()[0].x; };
    return width(o) / width(slot) * opacity;
}

}  // namespace

TEST(PlacementPass, FreshRowHoldsItsNailedFirstLetterAndOpensSlotOne) {
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    IncompleteWord& row = play.Row();
    EXPECT_EQ(row.MaxLength(), 4);
    EXPECT_EQ(row.CurrentWordAsString(), "t");
    ASSERT_TRUE(play.Slot(0, 0).HasCard());
    EXPECT_EQ(play.Slot(0, 0).CurrentCard()->Letter(), u'T');
    EXPECT_TRUE(Nailed(play.Slot(0, 0).CurrentCard()));
    EXPECT_TRUE(play.Slot(0, 1).IsOpenToReceiveCard());
    EXPECT_TRUE(Tappable(play.Slot(0, 1)));
    for (int i : {0, 2, 3}) {
        EXPECT_FALSE(play.Slot(0, i).IsOpenToReceiveCard()) << i;
        EXPECT_FALSE(Tappable(play.Slot(0, i))) << i;
    }
    EXPECT_EQ(play.Played(look::kClipCardPlaced), 0);
    // The counter sits left of the slots and starts at 0/1.
    play.runner.Step();
    EXPECT_EQ(row.WordCounter()->textMesh->text, "0/1");
    EXPECT_EQ(row.object().Child(0), &row.WordCounter()->object());
}

TEST(PlacementPass, DeadLetterIsBlackedOutAndTheSlotOpensAgain) {
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    play.Hand().DetachCard();  // empty the hand so the refill shows
    PlayerCard* card = play.Place(0, 1, u'x');  // no four-letter word begins with "tx"
    EXPECT_TRUE(card->object().IsDestroyed());
    EXPECT_EQ(play.Row().CurrentWordAsString(), "t");
    EXPECT_FALSE(play.Slot(0, 1).HasCard());
    EXPECT_TRUE(play.Slot(0, 1).IsOpenToReceiveCard());
    EXPECT_TRUE(Tappable(play.Slot(0, 1)));
    EXPECT_EQ(play.Played(look::kClipCardPlaced), 1);
    // A dark copy with the letter in capitals stays over the slot.
    auto blacked = play.world.FindAllWithTag("BlackedOutCard");
    ASSERT_EQ(blacked.size(), 1u);
    EXPECT_EQ(blacked[0]->Parent(), &play.Slot(0, 1).object());
    EXPECT_EQ(blacked[0]->rect().anchoredPosition, (engine::Vec2{0, 0}));
    EXPECT_EQ(blacked[0]->FindInDescendants<engine::TextLabel>()->text, "X");
    // "Unknown Word!" in its red, 300 below the progress bar, not flying.
    auto texts = PlayFixture::TextsUnder(play.Level().levelProgressDisplayer->object());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(PlayFixture::TextOf(texts[0]), "Unknown Word!");
    EXPECT_EQ(texts[0]->textMesh->color, (engine::Color{1, 0.25f, 0.27f, 1}));
    EXPECT_FLOAT_EQ(texts[0]->rect().anchoredPosition.y, -300.0f);
    EXPECT_FALSE(texts[0]->FliesToProgressBar());
    // And the deck dealt its next card.
    EXPECT_TRUE(play.Hand().HasCard());
    // The copy shrinks away on its own.
    play.runner.RunSeconds(2.0f);
    EXPECT_EQ(play.BlackedOutCount(), 0);
}

// The refused letter stays in sight for a moment at its full size, then leaves, whether
// motion is reduced or not: reduced motion only drops the shrinking.
TEST(PlacementPass, ARefusedLetterStaysInSightThenLeaves) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "with motion");
        PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
        GameSettings::SetReduceMotion(reduced);
        play.runner.Step();
        play.Place(0, 1, u'x');
        const auto blacked = play.world.FindAllWithTag("BlackedOutCard");
        ASSERT_EQ(blacked.size(), 1u);
        const engine::Ref<engine::Object> card = blacked[0];
        const engine::Object& slot = play.Slot(0, 1).object();
        for (const float seconds : {0.25f, 0.5f, 0.25f}) {
            play.runner.RunSeconds(seconds);  // to 0.25, 0.75 and 1 second
            ASSERT_TRUE(card);
            EXPECT_NEAR(Shown(*card, slot), 1.0f, 0.01f);
        }
        play.runner.RunSeconds(0.2f);
        ASSERT_TRUE(card);
        EXPECT_LT(Shown(*card, slot), 0.9f) << "on its way out";
        EXPECT_GT(Shown(*card, slot), 0.05f) << "not gone at once";
        play.runner.RunSeconds(0.5f);
        EXPECT_FALSE(card);
    }
}

TEST(PlacementPass, EveryBlackoutShowsTheTextAnew) {
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    play.Place(0, 1, u'x');
    play.Place(0, 1, u'q');
    EXPECT_EQ(play.FeedbackTexts(), std::vector<std::string>{"Unknown Word!"});
    EXPECT_EQ(play.BlackedOutCount(), 2);
}

TEST(PlacementPass, LiveLetterStaysNailedAndTheNextSlotOpens) {
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    PlayerCard* card = play.Place(0, 1, u'r');
    EXPECT_FALSE(card->object().IsDestroyed());
    EXPECT_EQ(play.Row().CurrentWordAsString(), "tr");
    EXPECT_TRUE(Nailed(card));
    EXPECT_TRUE(play.Slot(0, 2).IsOpenToReceiveCard());
    EXPECT_TRUE(Tappable(play.Slot(0, 2)));
    EXPECT_FALSE(Tappable(play.Slot(0, 1)));
    EXPECT_EQ(play.BlackedOutCount(), 0);
    EXPECT_TRUE(play.FeedbackTexts().empty());
}

TEST(PlacementPass, FullRowThatIsNoWordLosesOnlyItsLastLetter) {
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    play.PlaceWord(0, u"rem");  // "tre" leads to "tree"; "trem" is no word
    EXPECT_EQ(play.Row().CurrentWordAsString(), "tre");
    EXPECT_EQ(play.BlackedOutCount(), 1);
    EXPECT_TRUE(play.Slot(0, 3).IsOpenToReceiveCard());
    EXPECT_FALSE(play.Row().IsLockedForCollecting());
    EXPECT_TRUE(play.Row().CollectedWords().empty());
}

TEST(PlacementPass, CurrentWordReadsFilledSlotsInLowerCase) {
    PlayFixture play({.wordLengths = {5}, .firstLetters = u"T"});
    play.runner.Step();
    play.Place(0, 1, u'R');
    play.Place(0, 2, u'a');
    EXPECT_EQ(play.Row().CurrentWordAsString(), "tra");
    EXPECT_EQ(play.Row().CurrentWordLength(), 3);
    EXPECT_EQ(play.Slot(0, 1).CurrentCard()->Letter(), u'R');  // kept as dealt
}

TEST(PlacementPass, SoundPitchStaysWithinFivePercent) {
    PlayFixture play({.wordLengths = {5}, .firstLetters = u"T"});
    play.runner.Step();
    play.random->QueueFloat(-0.05f, 0.05f, -0.05f);
    play.random->QueueFloat(-0.05f, 0.05f, 0.05f);
    play.Place(0, 1, u'r');
    play.Place(0, 2, u'a');
    for (int i = 0; i < 20; ++i) {
        play.Place(0, 3, u'x');  // dead each time: blacked out, the slot reopens
    }
    std::vector<float> pitches;
    for (auto& p : play.audio->played)
        if (p.clip == look::kClipCardPlaced) pitches.push_back(p.pitch);
    ASSERT_EQ(pitches.size(), 22u);
    EXPECT_FLOAT_EQ(pitches[0], 0.95f);
    EXPECT_FLOAT_EQ(pitches[1], 1.05f);
    for (float p : pitches) {
        EXPECT_GE(p, 0.95f - 1e-6f);
        EXPECT_LE(p, 1.05f + 1e-6f);
    }
}

TEST(JokerRule, JokerInTheLastSlotCompletesAWordThatIsCollected) {
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    play.PlaceWord(0, u"re");
    PlayerCard* joker = play.Place(0, 3, u'?');
    EXPECT_TRUE(joker->object().IsDestroyed());
    PlayerCard* replacement = play.Slot(0, 3).CurrentCard();
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->Letter(), u'e');  // "tre" continues only to "tree"
    EXPECT_NE(replacement->GetComponent<EnableRotateEffect>(), nullptr);
    EXPECT_EQ(play.Row().CollectedWords(), std::vector<std::string>{"tree"});
    EXPECT_TRUE(play.Row().IsLockedForCollecting());
    EXPECT_EQ(Nails(replacement), 1);
    EXPECT_EQ(play.BlackedOutCount(), 0);
    // Both passes played the sound: the joker's and the replacement's.
    EXPECT_EQ(play.Played(look::kClipCardPlaced), 4);
}

TEST(JokerRule, JokerInTheMiddleBecomesALetterThatKeepsTheRowAlive) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"}, seed);
        play.runner.Step();
        play.Place(0, 1, u'?');
        PlayerCard* replacement = play.Slot(0, 1).CurrentCard();
        ASSERT_NE(replacement, nullptr);
        EXPECT_NE(replacement->Letter(), u'?');
        EXPECT_EQ(play.BlackedOutCount(), 0);
        const std::string word = play.Row().CurrentWordAsString();
        EXPECT_FALSE(GameDictionary::Instance()->GetRandomWordOfLengthOrEmpty(4, 4, word).empty()) << word;
        EXPECT_TRUE(play.Slot(0, 2).IsOpenToReceiveCard());
        EXPECT_EQ(Nails(replacement), 1);
    }
}

TEST(JokerRule, JokerOnARowNoWordContinuesGoesBackToTheHand) {
    // No word of the fixture begins with k: the best letter is the joker itself.
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"K"});
    play.runner.Step();
    PlayerCard* handCard = play.Hand().CurrentCard();
    auto* joker = GameDesignData::Get().cardPrefab.InstantiateAs<PlayerCard>(&play.Slot(0, 1).object());
    joker->Initialize(u'?', &play.Slot(0, 1), false);
    EXPECT_FALSE(joker->object().IsDestroyed());
    EXPECT_EQ(play.Hand().CurrentCard(), joker);
    EXPECT_NE(joker->GetComponent<DraggableCard>(), nullptr);
    EXPECT_EQ(play.Hand().AdditionalCards().back().Get(), handCard);
    EXPECT_EQ(play.Row().CurrentWordAsString(), "k");
    EXPECT_TRUE(play.Slot(0, 1).IsOpenToReceiveCard());
    EXPECT_TRUE(Tappable(play.Slot(0, 1)));
    EXPECT_EQ(play.BlackedOutCount(), 0);
}

TEST(WordCounter, ShowsCollectedOverTargetAndEasesItsRing) {
    PlayFixture play({.wordLengths = {4}, .targetCounts = {4}, .firstLetters = u"T"});
    play.runner.Step();
    IncompleteWord& row = play.Row();
    row.SetCollectedWords({"tree", "true"});
    IncompleteWordCounter* counter = row.WordCounter();
    play.runner.Step();
    EXPECT_EQ(counter->textMesh->text, "2/4");
    const float first = counter->progressImage->fillAmount;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.5f);
    // One frame closes 8 x frame time of the gap.
    EXPECT_NEAR(first, 0.5f * 8.0f / 60.0f, 1e-4f);
    play.runner.RunSeconds(2.0f);
    EXPECT_NEAR(counter->progressImage->fillAmount, 0.5f, 1e-3f);
    // The ring takes the colour of a four-letter row (entry 1).
    EXPECT_EQ(counter->progressImage->color, look::kRowColors[1]);
}

TEST(PlacementPass, ACardPutPastAGapIsStillTestedAndTheRowSettles) {
    // Rows fill from the left; a card dropped further right by some other path must not
    // trap the letter test: the last card present is the one tested and removed.
    PlayFixture play({.wordLengths = {5}, .firstLetters = u"T"});
    play.runner.Step();
    PlayerCard* stray = play.Place(0, 2, u'x');  // "tx": dead
    EXPECT_TRUE(stray->object().IsDestroyed());
    EXPECT_EQ(play.Row().CurrentWordAsString(), "t");
    EXPECT_TRUE(play.Slot(0, 1).IsOpenToReceiveCard());
    EXPECT_NE(play.Slot(0, 1).GetComponent<TouchableEmptySlot>(), nullptr);
    PlayerCard* kept = play.Place(0, 3, u'r');  // "tr": alive, though in the wrong place
    EXPECT_FALSE(kept->object().IsDestroyed());
    EXPECT_NE(play.Slot(0, 1).GetComponent<TouchableEmptySlot>(), nullptr);
}

TEST(PlacementPass, ADeadLetterDuringTheRevealLeavesTheHiddenFirstLetterWithOneNail) {
    // The reveal hides every first letter and shows them again one by one; a blackout on a
    // row whose first letter is still hidden runs the nail step on that hidden card.
    PlayFixture play({.wordLengths = {4, 4}, .targetCounts = {1, 1}, .firstLetters = u"ST"});
    play.runner.Step();
    PlayerCard* first = play.Slot(1, 0).CurrentCard();
    ASSERT_FALSE(first->object().ActiveSelf()) << "the second row's letter is not back yet";
    play.Place(1, 1, u'x');  // no four-letter word begins with "tx"
    ASSERT_EQ(play.BlackedOutCount(), 1);
    EXPECT_EQ(static_cast<int>(first->object().FindAllInDescendants<CardNail>(true).size()), 1);
    play.runner.RunSeconds(0.5f);
    ASSERT_TRUE(first->object().ActiveInHierarchy());
    EXPECT_EQ(Nails(first), 1);
}
