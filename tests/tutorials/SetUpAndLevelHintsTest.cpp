/*
 * Runs the tutorial hints inside a HintFixture game and checks which ones the set-up creates, and
 * when the basics and target hints show, hide and end. The usual path is to choose the level and
 * saved flags, make the hints, step the runner, then read the hints' objects and the GameData
 * flags. Flags go in before the hints are spawned, because the spawn is what reads them. A
 * finished hint is recognised by two things together: its object is gone and its flag is saved.
 */
#include <gtest/gtest.h>

#include "HintFixture.h"
#include "wordrow/BlackoutHint.h"

using hinttest::HintFixture;
using hinttest::LevelSetup;

namespace {

struct Counts {
    size_t basics, joker, target, unknown, early;
};
// The braces fill Counts by position, so this order must match the field order; a swap would still
// compile.
Counts CountHints(HintFixture& f) {
    return {f.All<Tutorial_Basics>().size(), f.All<Tutorial_Joker>().size(), f.All<Tutorial_Target>().size(),
            f.All<Tutorial_UnknownWord>().size(), f.All<Tutorial_EarlyCollect>().size()};
}

}  // namespace

TEST(TutorialSetUp, AFreshInstallCreatesTheFourHintsAndTheyOutliveSceneLoads) {
    HintFixture f;
    f.SpawnHints();
    f.runner.Step();
    Counts c = CountHints(f);
    EXPECT_EQ(c.basics, 1u);
    EXPECT_EQ(c.joker, 1u);
    EXPECT_EQ(c.target, 1u);
    EXPECT_EQ(c.unknown, 1u);
    EXPECT_EQ(c.early, 0u) << "the set-up has no early-collect hint";
    EXPECT_EQ(f.world.clock().targetFrameRate, 60);

    f.LoadScene("MainMenu");
    c = CountHints(f);
    // The four counts are summed, so a hint lost in the load brings the total below 4 and a second
    // copy raises it above.
    EXPECT_EQ(c.basics + c.joker + c.target + c.unknown, 4u);
}

TEST(TutorialSetUp, AHintWhoseFlagIsSavedIsNotCreatedAndAnEmptyTemplateIsSkipped) {
    HintFixture f;
    GameData::SetIsTutorialJokerCompleted(true);
    f.saved->Set(GameData::TUTORIAL_TARGET_KEY, 2);  // any value but 0 reads as done
    auto* setup = f.SpawnHints();
    Counts c = CountHints(f);
    EXPECT_EQ(c.basics, 1u);
    EXPECT_EQ(c.joker, 0u);
    EXPECT_EQ(c.target, 0u);
    EXPECT_EQ(c.unknown, 1u);

    setup->tutorialBasicsPrefab = {};
    // The flag is cleared so that it can't be what holds the hint back; the one still counted
    // comes from the first spawn.
    GameData::SetIsTutorialBasicsCompleted(false);
    setup->SpawnUnfinishedTutorials();
    EXPECT_EQ(CountHints(f).basics, 1u) << "an empty template spawns nothing";
}

TEST(TutorialSetUp, EachHintIsKeptBackByItsOwnFlagAlone) {
    // Which hint each saved flag keeps back; the others are all made.
    struct Case {
        const char* key;
        // A member pointer names the one count expected to be 0, so the loop below can check all
        // four the same way.
        size_t Counts::*kept;
    };
    const Case cases[] = {{GameData::TUTORIAL_BASICS_KEY, &Counts::basics},
                          {GameData::TUTORIAL_JOKER_KEY, &Counts::joker},
                          {GameData::TUTORIAL_TARGET_KEY, &Counts::target},
                          {GameData::TUTORIAL_UNKNOWNWORD_KEY, &Counts::unknown}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new fixture for each case keeps one case's saved flag out of the next.
        HintFixture f;
        f.saved->Set(c.key, 1);
        f.SpawnHints();
        const Counts counts = CountHints(f);
        for (size_t Counts::*hint : {&Counts::basics, &Counts::joker, &Counts::target, &Counts::unknown})
            EXPECT_EQ(counts.*hint, hint == c.kept ? 0u : 1u);
    }
}

// --- The basics hint, level 1 ----------------------------------------------------------------

struct BasicsHint : ::testing::Test {
    // One row of four letters whose first slot already holds the T, which makes slot 1 the first
    // empty one.
    HintFixture f{{.wordLengths = {4}, .targetCounts = {2}, .firstLetters = u"T"}};
    Tutorial_Basics* hint = nullptr;
    void SetUp() override {
        hint = f.Make<Tutorial_Basics>(content::MakeTutorialBasicsTemplate());
        // These frames run before each test body, so the tests start with the hand already placed.
        f.runner.Step(2);
    }
    bool HandShown() { return HintFixture::Shown(hint->movingHand); }
    engine::Vec2 HandPos() { return f.WorldPos(*hint->movingHand); }
};

TEST_F(BasicsHint, TheHandPointsAtTheFirstEmptySlotAndTheTextStandsAboveTheRow) {
    ASSERT_TRUE(f.Hand().HasCard());
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(HandPos(), f.SlotPos(0, 1));
    engine::Vec2 text = f.WorldPos(*hint->textRectTrans);
    EXPECT_FLOAT_EQ(text.x, 540);
    EXPECT_FLOAT_EQ(text.y, f.SlotPos(0, 1).y + 300);

    // With the R in slot 1 the first empty slot becomes slot 2.
    f.Place(0, 1, u'r');
    f.runner.Step();
    EXPECT_EQ(HandPos(), f.SlotPos(0, 2)) << "it follows the row";
}

// Each condition is switched on alone and undone before the next, so a hidden hand has one
// possible cause. The stopped game comes last and is not undone.
TEST_F(BasicsHint, TheHandHidesWhileThePointerIsHeldNoCardWaitsOrPlayHasStopped) {
    f.runner.Press({1000, 40});
    EXPECT_FALSE(HandShown()) << "held";
    f.runner.Release({1000, 40});
    EXPECT_TRUE(HandShown());

    f.Hand().DetachCard();
    f.runner.Step();
    EXPECT_FALSE(HandShown()) << "no card in the hand slot";
    f.Pack().RefillEmptyCardSlots();
    f.runner.Step();
    EXPECT_TRUE(HandShown());

    f.Manager().state = GameManager::GameState::Over;
    f.runner.Step();
    EXPECT_FALSE(HandShown()) << "not playing";
}

TEST_F(BasicsHint, AnInvalidWordFillingTheRowDoesNotEndItButTheFirstCollectedWordDoes) {
    // After the given T this fills slots 1 and 2, leaving slot 3 to decide between "trex" and
    // "tree".
    f.PlaceWord(0, u"re");
    f.Place(0, 3, u'x');  // "trex" is no word: the X is blacked out at once
    f.runner.Step();
    ASSERT_EQ(f.BlackedOutCount(), 1);
    EXPECT_EQ(f.One<Tutorial_Basics>(), hint);
    EXPECT_FALSE(GameData::IsTutorialBasicsCompleted());
    // The hand steps aside while the row says why the X went, and comes back to the slot.
    EXPECT_FALSE(HandShown());
    // Waits just past the time the blackout message is shown, since the hand stays hidden until
    // then.
    f.runner.RunSeconds(BlackoutHint::kShowSeconds + 0.1f);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(HandPos(), f.SlotPos(0, 3));

    f.Place(0, 3, u'e');  // "tree"
    f.runner.Step();
    EXPECT_TRUE(f.All<Tutorial_Basics>().empty());
    EXPECT_TRUE(GameData::IsTutorialBasicsCompleted());
}

TEST_F(BasicsHint, LeavingTheLevelForTheMenuTakesTheTextAndTheHandOffTheScreenUntilLevelOneIsBack) {
    ASSERT_TRUE(HandShown());
    ASSERT_TRUE(HintFixture::Shown(hint->textRectTrans));
    f.LoadScene("MainMenu");
    f.runner.Step();
    // Compares the pointer, so a newly made hint in place of the old one would fail too.
    ASSERT_EQ(f.One<Tutorial_Basics>(), hint) << "the hint itself is kept for the next visit";
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(HintFixture::Shown(hint->textRectTrans));
    EXPECT_FALSE(GameData::IsTutorialBasicsCompleted());

    f.LoadScene("Level");
    f.runner.Step();
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(HintFixture::Shown(hint->textRectTrans));
}

TEST(BasicsHintElsewhere, ItDoesNothingOnLevelTwoOrInTheMenu) {
    HintFixture f({.levelsFinished = 1, .firstLetters = u"T"});
    auto* hint = f.Make<Tutorial_Basics>(content::MakeTutorialBasicsTemplate());
    engine::Object* hand = hint->movingHand.Get();
    // An arbitrary spot that serves as a marker: if the hint moved the hand at all, the later
    // position checks would differ.
    hand->rect().SetWorldPosition({11, 22, 0});
    f.runner.Step(3);
    EXPECT_EQ(f.WorldPos(*hand), engine::Vec2(11, 22)) << "level 2 leaves it where it was";
    // Completes "tree", the same word that ends the hint on level 1; here the flag must stay
    // unset.
    f.PlaceWord(0, u"ree");
    f.runner.Step();
    EXPECT_FALSE(GameData::IsTutorialBasicsCompleted());
    f.LoadScene("MainMenu");
    f.runner.Step(3);
    EXPECT_EQ(f.WorldPos(*hand), engine::Vec2(11, 22));
}

// --- The target hint ---------------------------------------------------------------------------

TEST(TargetHint, ShowsOnlyOnLevelTwoAboveTheFirstSlotAndCompletesOnItsWin) {
    HintFixture f({.levelsFinished = 1, .firstLetters = u"T"});
    auto* hint = f.Make<Tutorial_Target>(content::MakeTutorialTargetTemplate());
    f.runner.Step();
    ASSERT_TRUE(HintFixture::Shown(hint->textRectTransform));
    engine::Vec2 text = f.WorldPos(*hint->textRectTransform);
    EXPECT_FLOAT_EQ(text.x, 540);
    // Measured from slot 0, which already holds the T, so the text is tied to the row's start and
    // not to the first empty slot.
    EXPECT_FLOAT_EQ(text.y, f.SlotPos(0, 0).y + 300);

    f.Manager().state = GameManager::GameState::Over;  // a loss keeps it
    f.runner.Step();
    EXPECT_EQ(f.One<Tutorial_Target>(), hint);
    // Play has to be running again for the word below to win the level.
    f.Manager().state = GameManager::GameState::Playing;

    f.PlaceWord(0, u"ree");
    ASSERT_TRUE(f.runner.RunUntil([&] { return f.Manager().state == GameManager::GameState::Finished; }, 3));
    // The win is reached inside RunUntil; one more frame lets the hint see it and end itself.
    f.runner.Step();
    EXPECT_TRUE(f.All<Tutorial_Target>().empty());
    EXPECT_TRUE(GameData::IsTutorialTargetCompleted());
}

TEST(TargetHint, IsHiddenOnLevelOneAndInTheMenuAndCompletedAtOnceOnLevelThree) {
    {
        HintFixture f({.levelsFinished = 1, .firstLetters = u"T"});
        auto* hint = f.Make<Tutorial_Target>(content::MakeTutorialTargetTemplate());
        f.runner.Step();
        ASSERT_TRUE(HintFixture::Shown(hint->textRectTransform));
        f.LoadScene("MainMenu");
        // Read straight after the load with no step between, so the text must already be hidden by
        // then.
        EXPECT_FALSE(HintFixture::Shown(hint->textRectTransform)) << "no level controller in the menu";
        EXPECT_FALSE(GameData::IsTutorialTargetCompleted());
    }
    {
        HintFixture f({.levelsFinished = 0, .firstLetters = u"T"});
        auto* hint = f.Make<Tutorial_Target>(content::MakeTutorialTargetTemplate());
        f.runner.Step(3);
        EXPECT_FALSE(HintFixture::Shown(hint->textRectTransform));
        EXPECT_FALSE(GameData::IsTutorialTargetCompleted());
    }
    {
        HintFixture f({.levelsFinished = 2, .firstLetters = u"T"});
        // The pointer is not kept, because the hint is expected to be gone after the first frame.
        f.Make<Tutorial_Target>(content::MakeTutorialTargetTemplate());
        // Stopping the clock first gives the last check its meaning: a scale of 1 can then only
        // come from the hint's ending.
        f.world.clock().timeScale = 0;
        f.runner.Step();
        EXPECT_TRUE(f.All<Tutorial_Target>().empty());
        EXPECT_TRUE(GameData::IsTutorialTargetCompleted());
        EXPECT_EQ(f.TimeScale(), 1) << "ending it lets the game clock run";
    }
}
