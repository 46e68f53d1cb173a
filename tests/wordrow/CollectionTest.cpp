/*
 * Checks how a row collects a valid word in two steps: at the last placement the word is recorded,
 * the row locked and the feedback shown; about one second later the letters are cleared, with
 * particles and one vibration. A row below its target then unlocks for another word, while one
 * that has reached it stays locked under a sign. Each test builds its own play fixture, steps it
 * once before placing letters, and then advances game time, so checks made straight after a
 * placement see the first step and those made after more than a second see the second.
 */
#include <gtest/gtest.h>

#include "cards/PlayFixture.h"
#include "effects/EnableRotateEffect.h"
#include "engine/widgets/HorizontalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "wordrow/CardCollectable.h"
#include "wordrow/CollectWordParticles.h"
#include "wordrow/IncompleteWordCounter.h"

using playtest::LevelSetup;
using playtest::PlayFixture;

namespace {

// Looks the markers up afresh on each call, so the same helper can find one per letter while the
// word waits and none once the row has been cleared.
std::vector<CardCollectable*> Markers(IncompleteWord& row) {
    return row.object().FindAllInDescendants<CardCollectable>(true);
}

}  // namespace

// The target is two, so this single word leaves the row short of it and the test can watch the row
// reopen instead of being sealed.
TEST(Collection, FullValidWordIsRecordedAtOnceAndClearedOneSecondLater) {
    PlayFixture play({.wordLengths = {4}, .targetCounts = {2}, .firstLetters = u"T"});
    play.runner.Step();
    IncompleteWord& row = play.Row();
    play.PlaceWord(0, u"re");
    // Queued before the last letter because the placement itself starts the collection and picks
    // the praise. The 3 is a zero-based index into the five praise words.
    play.random->QueueInt(0, 5, 3);  // the praise word: "NICE!"
    play.Place(0, 3, u'e');

    // First step, inside the placement: locked, recorded, lit up, "+1" and praise shown.
    EXPECT_TRUE(row.IsLockedForCollecting());
    EXPECT_EQ(row.CollectedWords(), std::vector<std::string>{"tree"});
    auto markers = Markers(row);
    ASSERT_EQ(markers.size(), 4u);
    for (auto* m : markers) {
        EXPECT_EQ(m->glowImage->color, look::kRowColors[1]);
        EXPECT_FALSE(m->enabled());  // a full row's markers answer no press
        EXPECT_EQ(m->ParentWord(), &row);
    }
    auto plus = PlayFixture::TextsUnder(row.WordCounter()->object());
    ASSERT_EQ(plus.size(), 1u);
    EXPECT_EQ(PlayFixture::TextOf(plus[0]), "+1");
    // Both texts appear in the same step, but only the "+1" travels to the progress bar; the
    // praise checked below must not.
    EXPECT_TRUE(plus[0]->FliesToProgressBar());
    EXPECT_EQ(plus[0]->textMesh->color, look::kRowColors[1]);
    EXPECT_FLOAT_EQ(plus[0]->rect().anchoredPosition.y, 100.0f);
    auto praise = PlayFixture::TextsUnder(play.Level().levelProgressDisplayer->object());
    ASSERT_EQ(praise.size(), 1u);
    EXPECT_EQ(PlayFixture::TextOf(praise[0]), "NICE!");
    EXPECT_FLOAT_EQ(praise[0]->rect().anchoredPosition.y, -300.0f);
    EXPECT_FALSE(praise[0]->FliesToProgressBar());
    // The vibration belongs to the second step, so a count above zero here would mean the row was
    // cleared too early.
    EXPECT_EQ(play.haptics->successes, 0);
    // The row is full, so nothing is open while it waits.
    for (auto& slot : row.EmptyCardSlots()) EXPECT_FALSE(slot->IsOpenToReceiveCard());

    // Just before the second is up nothing else has happened.
    play.runner.RunSeconds(0.95f);
    // The two runs straddle the one-second wait: 0.95 s falls just short of it, and the further
    // 0.1 s brings the total to 1.05 s, just past it.
    EXPECT_EQ(row.CurrentWordAsString(), "tree");
    EXPECT_EQ(play.haptics->successes, 0);

    // Then the burst, one vibration, and the row back to its first letter, unlocked.
    play.runner.RunSeconds(0.1f);
    EXPECT_EQ(play.haptics->successes, 1);
    EXPECT_EQ(row.CurrentWordAsString(), "t");
    EXPECT_FALSE(row.IsLockedForCollecting());
    EXPECT_TRUE(play.Slot(0, 1).IsOpenToReceiveCard());
    EXPECT_NE(play.Slot(0, 1).GetComponent<TouchableEmptySlot>(), nullptr);
    EXPECT_TRUE(Markers(row).empty());
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(play.Slot(0, i).object().FindInDescendants<CollectWordParticles>(), nullptr) << i;
    // The new first letter skips its spin-in.
    auto* spin = play.Slot(0, 0).CurrentCard()->GetComponent<EnableRotateEffect>();
    ASSERT_NE(spin, nullptr);
    EXPECT_FLOAT_EQ(spin->duration, 0.001f);
    play.runner.Step();
    // One word collected out of a target of two.
    EXPECT_EQ(row.WordCounter()->textMesh->text, "1/2");
    EXPECT_EQ(play.Played(look::kClipWordCollected), 1);
    // The particle bursts go away by themselves.
    play.runner.RunSeconds(1.0f);
    EXPECT_EQ(play.Slot(0, 1).object().FindInDescendants<CollectWordParticles>(), nullptr);
}

TEST(Collection, ReachingTheTargetSealsTheRowWithItsCompleteSign) {
    // Both rows need one word, and only the first gets it. The second is the control: sealing its
    // neighbour must neither lock it nor give it a sign.
    PlayFixture play({.wordLengths = {4, 3}, .targetCounts = {1, 1}, .firstLetters = u"TT"});
    play.runner.Step();
    IncompleteWord& row = play.Row(0);
    play.PlaceWord(0, u"rue");
    play.runner.RunSeconds(1.1f);
    EXPECT_EQ(row.CollectedWords(), std::vector<std::string>{"true"});
    EXPECT_TRUE(row.IsLockedForCollecting());
    EXPECT_EQ(row.CurrentWordAsString(), "t");
    // The sign is added as a child of the row. A layout group still at work could arrange it like
    // one more slot and shift the letters.
    EXPECT_EQ(row.GetComponent<engine::HorizontalLayoutGroup>(), nullptr);
    engine::Object* sign = row.object().FindChild("CompleteSign");
    ASSERT_NE(sign, nullptr);
    // Over the middle of the row, as wide as its slots together.
    float sumX = 0;
    // The sum of the four slot centres divided by four gives the middle of the row, whatever the
    // spacing between the slots.
    for (auto& slot : row.EmptyCardSlots()) sumX += slot->RectTransCached()->WorldPosition().x;
    EXPECT_NEAR(sign->rect().WorldPosition().x, sumX / 4, 0.01f);
    EXPECT_FLOAT_EQ(sign->rect().sizeDelta.x, 4 * look::kCardSize.x);
    // Once grown in, its band hides no letter: it starts right of the first-letter card and
    // covers the other slots.
    play.runner.RunSeconds(0.35f);
    // Returns the left and right edges in world space. Corners 0 and 2 are opposite each other,
    // and taking the smaller and larger x keeps the order right even if the object is turned
    // round.
    auto Span = [](const engine::Object& o) {
        auto corners = o.rect().WorldCorners();
        return std::pair{std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x)};
    };
    auto* band = sign->FindInDescendants<engine::Image>();
    ASSERT_NE(band, nullptr);
    const auto [bandLeft, bandRight] = Span(band->object());
    // The band's left edge has to fall in the gap between the first card and the second slot:
    // strictly right of the card, and no further right than where the slot begins, give or take
    // 0.01.
    EXPECT_GT(bandLeft, Span(play.Slot(0, 0).CurrentCard()->object()).second);
    EXPECT_LE(bandLeft, Span(play.Slot(0, 1).object()).first + 0.01f);
    EXPECT_GE(bandRight, Span(play.Slot(0, 3).object()).second - 0.01f);
    // A tap on its open slot does nothing now.
    PlayerCard* hand = play.Hand().CurrentCard();
    // The slot still has its touch component, so the tap really is delivered, and it is the sealed
    // row that must refuse it. The hand keeping the same card shows that nothing was played.
    auto* tap = play.Slot(0, 1).GetComponent<TouchableEmptySlot>();
    ASSERT_NE(tap, nullptr);
    tap->Tap();
    EXPECT_EQ(play.Hand().CurrentCard(), hand);
    EXPECT_FALSE(play.Slot(0, 1).HasCard());
    // The other row is untouched and still a target.
    EXPECT_EQ(play.Row(1).object().FindChild("CompleteSign"), nullptr);
    EXPECT_FALSE(play.Row(1).IsLockedForCollecting());
}

TEST(Collection, CompleteSignUsesTheEntryOfTheRowLength) {
    PlayFixture play({.wordLengths = {5}, .targetCounts = {1}, .firstLetters = u"T"});
    play.runner.Step();
    play.PlaceWord(0, u"rain");
    play.runner.RunSeconds(1.1f);
    engine::Object* sign = play.Row().object().FindChild("CompleteSign");
    ASSERT_NE(sign, nullptr);
    // Entry 2 for five letters: the sign's band takes that row colour.
    EXPECT_EQ(sign->FindInDescendants<engine::Image>()->color, look::kRowColors[2]);
    EXPECT_EQ(play.Row().WordCounter()->progressImage->color, look::kRowColors[2]);
}

// Placing the word has already started one collection; the test then starts a second by hand while
// the row is locked. It must end without a second record or a second vibration, and without
// keeping the row from unlocking.
TEST(Collection, SecondStartWhileLockedRecordsNothing) {
    PlayFixture play({.wordLengths = {4}, .targetCounts = {3}, .firstLetters = u"T"});
    play.runner.Step();
    IncompleteWord& row = play.Row();
    play.PlaceWord(0, u"ree");
    ASSERT_TRUE(row.IsLockedForCollecting());
    const auto texts = play.FeedbackTexts();
    row.StartSequence(row.Co_CollectCurrentWord(1.0f));
    EXPECT_EQ(row.CollectedWords().size(), 1u);
    // Long enough for both sequences to pass their one-second waits, so a late effect of the
    // second one would show up in the counts.
    play.runner.RunSeconds(2.5f);
    EXPECT_EQ(row.CollectedWords().size(), 1u);
    EXPECT_EQ(play.haptics->successes, 1);
    EXPECT_FALSE(row.IsLockedForCollecting());
}

TEST(Collection, EachCollectionShowsOnePraiseWordChosenEvenly) {
    const std::vector<std::string> praise = {"GOOD!", "GREAT!", "AWESOME!", "NICE!", "SUPER!"};
    // Pins the order of the list, because the loop below relies on it: pick 0 must give "GOOD!"
    // and pick 4 "SUPER!".
    EXPECT_EQ(IncompleteWord::PraiseWords(), praise);
    for (int pick = 0; pick < 5; ++pick) {
        // A new fixture for each pick, so the feedback holds the praise of one collection only.
        PlayFixture play({.wordLengths = {4}, .targetCounts = {2}, .firstLetters = u"T"});
        play.runner.Step();
        play.random->QueueInt(0, 5, pick);
        play.PlaceWord(0, u"ree");
        EXPECT_EQ(play.FeedbackTexts(), std::vector<std::string>{praise[static_cast<size_t>(pick)]});
    }
}

// With a single row and a target of one, this word ends the level on the next step. The pending
// clear must outlive that: the letters are still there when the state turns to Finished, and the
// sign comes a second later.
TEST(Collection, TheWinningWordStillClearsOneSecondAfterItWasRecorded) {
    PlayFixture play({.wordLengths = {4}, .targetCounts = {1}, .firstLetters = u"T"});
    play.runner.Step();
    play.PlaceWord(0, u"ree");
    play.runner.Step();
    EXPECT_EQ(play.Manager().state, GameManager::GameState::Finished);
    EXPECT_EQ(play.Row().CurrentWordAsString(), "tree");
    play.runner.RunSeconds(1.0f);
    EXPECT_EQ(play.Row().CurrentWordAsString(), "t");
    EXPECT_NE(play.Row().object().FindChild("CompleteSign"), nullptr);
}

TEST(Collection, MarkerStartedWithoutItsRowLogsTheSetUpError) {
    PlayFixture play;
    play.runner.Step();
    // Created outside a row and never initialized, so the error is expected once the next step has
    // started it.
    engine::Object* marker = GameDesignData::Get().cardCollectablePrefab.Instantiate(nullptr);
    play.runner.Step();
    ASSERT_NE(marker->GetComponent<CardCollectable>(), nullptr);
    ASSERT_EQ(play.log->errors.size(), 1u);
    EXPECT_EQ(play.log->errors[0], "CardCollectable needs to be initialized with Initialize(parentWord)!");

    engine::Object* bound = GameDesignData::Get().cardCollectablePrefab.Instantiate(nullptr);
    // Initialized before its first step, which is the order a marker needs. The error count
    // staying at one shows that this marker added none.
    bound->GetComponent<CardCollectable>()->Initialize(&play.Row(), {1, 0, 0, 1});
    play.runner.Step();
    EXPECT_EQ(play.log->errors.size(), 1u);
}

TEST(Collection, WordCompletedByAJokerRunsItsWholeCollectionOnce) {
    // The replacement's own pass starts the collection; the joker's pass, resumed after it,
    // must neither record the word again nor disturb the waiting second step.
    PlayFixture play({.wordLengths = {4}, .targetCounts = {2}, .firstLetters = u"T"});
    play.runner.Step();
    IncompleteWord& row = play.Row();
    play.PlaceWord(0, u"re");
    // The joker completes "tre" as "tree", so the replacement card's placement is what fills the
    // row.
    play.Place(0, 3, u'?');
    EXPECT_EQ(row.CollectedWords(), std::vector<std::string>{"tree"});
    play.runner.RunSeconds(1.1f);
    // A single vibration shows that the second step ran once, although two placement passes went
    // through the full row.
    EXPECT_EQ(play.haptics->successes, 1);
    EXPECT_EQ(row.CurrentWordAsString(), "t");
    EXPECT_FALSE(row.IsLockedForCollecting());
    EXPECT_TRUE(play.Slot(0, 1).IsOpenToReceiveCard());
}

TEST(Collection, CompleteSignLeavesTheSlotsWhereTheyWere) {
    PlayFixture play({.wordLengths = {4, 3}, .targetCounts = {1, 1}, .firstLetters = u"TT"});
    play.runner.Step();
    IncompleteWord& row = play.Row(0);
    std::vector<engine::Vec3> before;
    for (auto& slot : row.EmptyCardSlots()) before.push_back(slot->RectTransCached()->WorldPosition());
    play.PlaceWord(0, u"rue");
    // Covers the one-second wait and the sign's growing in, so the positions are compared with the
    // sign at rest.
    play.runner.RunSeconds(1.5f);
    ASSERT_NE(row.object().FindChild("CompleteSign"), nullptr);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(row.EmptyCardSlots()[i]->RectTransCached()->WorldPosition(), before[i]) << i;
}

TEST(Collection, ClearedFirstLetterIsBackToItsRotationOnTheNextFrame) {
    PlayFixture play({.wordLengths = {4}, .targetCounts = {2}, .firstLetters = u"T"});
    play.runner.RunSeconds(2.0f);  // past the level's reveal of the first letters
    PlayerCard* old = play.Slot(0, 0).CurrentCard();
    // Read now, since clearing the row replaces this card with a new one.
    const engine::Vec3 upright = old->rect().localEulerAngles;
    play.PlaceWord(0, u"ree");
    ASSERT_TRUE(play.runner.RunUntil([&] { return play.Slot(0, 0).CurrentCard() != old; }, 3.0f));
    PlayerCard* fresh = play.Slot(0, 0).CurrentCard();
    play.runner.Step();
    // One frame is enough because the new card's spin lasts only 0.001 s; at a normal length it
    // would still be turning here.
    EXPECT_EQ(fresh->rect().localEulerAngles, upright);
}
