// The pause: what opens it, what it stops, how it lives with a hint's stopped clock, and
// the question before a level in which cards have been played is left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/GameClockHolds.h"
#include "tutorials/HintFixture.h"
#include "tutorials/TutorialSupport.h"
#include "ui/PauseMenu.h"

namespace {

// Plays a level up to a pause and checks that the clock, the deck, the hand and the rows stand
// still until the player resumes or leaves. PausePlay adds the pause menu, named buttons and lost
// focus to the hint fixture. The tables of ways in, ways out and deeds hold small actions on a
// PausePlay, and the tests run them in loops, with a new level for each combination. The clock has
// two possible holders, a hint and the pause, and the tests end them in both orders.
struct PausePlay : hinttest::HintFixture {
    // One row of four letters that wants two words, so CollectAWord can collect one and the level
    // is still in play.
    explicit PausePlay(const playtest::LevelSetup& setup = {.wordLengths = {4}, .targetCounts = {2}})
        : HintFixture(setup) {
        runner.Step();
    }
    PauseMenu& Menu() { return *Level().gameCanvas->object().Parent()->FindInDescendants<PauseMenu>(true); }
    // The active button of that name (panels reuse names, only one shows at a time).
    engine::Object* ButtonNamed(const std::string& name) {
        // The first match in root order wins, and null means no such button was found.
        for (engine::Object* root : world.Roots())
            for (auto* b : root->FindAllInDescendants<engine::Button>())
                if (b->object().name == name) return &b->object();
        return nullptr;
    }
    // A player's tap a moment after the panel has popped up to its size.
    void TapNamed(const std::string& name) {
        runner.RunSeconds(0.3f);
        engine::Object* o = ButtonNamed(name);
        // A failed ASSERT returns from this helper alone; the calling test carries on with the
        // failure recorded.
        ASSERT_NE(o, nullptr) << name;
        runner.Tap(WorldPos(*o));
    }
    void Key(engine::Key key) {
        world.input().FeedKey(key);
        runner.Step();
    }
    // Focus stays lost afterwards; a test that wants it back feeds it itself.
    void LoseFocus() {
        world.input().FeedFocus(false);
        runner.Step();
    }
    PlayerCard* HandCard() { return Hand().CurrentCard(); }
    void CollectAWord() {
        PlaceWord(0, u"ree");  // "tree" on the row of four starting with T
        runner.Step();
        ASSERT_EQ(Level().CollectedWordsCount(), 1);
    }
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveInHierarchy(); }
};

// One way to open the pause, with the name that a failure is traced under.
struct WayIn {
    const char* name;
    std::function<void(PausePlay&)> open;
};

// The actions expect a level in play with the menu closed, since Escape also serves to go back
// from an open panel.
const std::vector<WayIn> kWaysIn = {
    {"the pause control", [](PausePlay& p) { p.TapNamed("Pause"); }},
    {"Escape", [](PausePlay& p) { p.Key(engine::Key::Escape); }},
    {"a lost window focus", [](PausePlay& p) { p.LoseFocus(); }},
};

}  // namespace

TEST(Pause, EachWayInStopsTheClockAndTheLevelTakesNoTapUntilResumed) {
    for (const WayIn& way : kWaysIn) {
        SCOPED_TRACE(way.name);
        PausePlay play;
        // Kept to compare by identity later: a card played or replaced would leave another card in
        // the hand.
        PlayerCard* hand = play.HandCard();
        ASSERT_NE(hand, nullptr);
        way.open(play);
        ASSERT_TRUE(play.Menu().IsOpen());
        EXPECT_TRUE(PausePlay::Shown(play.Menu().pausePanel));
        // The runner goes on stepping for two seconds while the game clock must not move at all,
        // hence the exact comparison.
        const double gameTime = play.world.clock().time;
        play.runner.RunSeconds(2);
        EXPECT_EQ(play.world.clock().time, gameTime) << "the game clock ran while paused";
        const int deck = play.Pack().RemainingCardsInDeck();
        // Two moves that would change the level if it were listening: a tap on the deck and a drag
        // of the hand card to a free slot.
        play.runner.Tap(play.WorldPos(*play.Pack().packPoint));
        play.runner.Drag(play.WorldPos(hand->object()), play.SlotPos(0, 1));
        EXPECT_EQ(play.Pack().RemainingCardsInDeck(), deck) << "the deck dealt while paused";
        EXPECT_EQ(play.HandCard(), hand) << "the hand card moved while paused";
        EXPECT_FALSE(play.world.IsWithinReach(play.Slot(0, 1).object())) << "a tap could place a card";

        play.world.input().FeedFocus(true);  // coming back does not resume by itself
        play.runner.Step();
        EXPECT_TRUE(play.Menu().IsOpen());
        EXPECT_EQ(play.TimeScale(), 0);

        play.TapNamed("Resume");
        EXPECT_FALSE(play.Menu().IsOpen());
        EXPECT_EQ(play.TimeScale(), 1);
        // The same slot the drag aimed at, so this also shows that the drag left nothing behind
        // there.
        play.runner.Tap(play.SlotPos(0, 1));
        EXPECT_TRUE(play.Slot(0, 1).HasCard()) << "after resuming taps play again";
    }
}

TEST(Pause, AHintsStoppedClockAndThePauseNeverRestartTheClockForEachOther) {
    {
        SCOPED_TRACE("the hint ends under the pause panel");
        PausePlay play;
        // The hint takes its hold first and the pause adds a second; the clock may run only when
        // both are gone.
        tutorials::StopGameClock();  // what a hint's popup does
        play.LoseFocus();
        ASSERT_TRUE(play.Menu().IsOpen());
        // The hint lets go first here, so the scale must stay 0 until Resume ends the pause.
        tutorials::RestartGameClock();  // its continue
        play.runner.Step();
        EXPECT_EQ(play.TimeScale(), 0) << "the hint's end unpaused a paused game";
        play.TapNamed("Resume");
        EXPECT_EQ(play.TimeScale(), 1);
    }
    {
        SCOPED_TRACE("the pause ends with the hint still up");
        PausePlay play;
        tutorials::StopGameClock();
        play.LoseFocus();
        // The other order: the pause ends first, and the scale becomes 1 only with the hint's own
        // restart.
        play.TapNamed("Resume");
        EXPECT_FALSE(play.Menu().IsOpen());
        EXPECT_EQ(play.TimeScale(), 0) << "resuming restarted a clock the hint holds";
        tutorials::RestartGameClock();
        EXPECT_EQ(play.TimeScale(), 1);
    }
}

TEST(Pause, OpensOnlyWhileTheLevelIsInPlay) {
    PausePlay play;
    // The state is set by hand, which spares the test from playing a level to its end.
    play.Manager().state = GameManager::GameState::Over;
    play.LoseFocus();
    play.Key(engine::Key::Escape);
    EXPECT_FALSE(play.Menu().IsOpen());
    EXPECT_EQ(play.TimeScale(), 1);
}

namespace {

// One way to leave the level. The action goes as far as pressing the control and leaves any
// question unanswered.
struct WayOut {
    const char* name;
    std::function<void(PausePlay&)> ask;
    const char* question;  // the object name of the question panel
    // Tells LeftTheLevel what to look for: the menu scene, or a new level after a restart.
    bool toMenu;
    // Decides where No leads: back to the running level, or back to the pause panel the question
    // was asked from.
    bool fromTopBar;
};

const std::vector<WayOut> kWaysOut = {
    {"the top bar's restart", [](PausePlay& p) { p.TapNamed("Restart"); }, "RestartQuestion", false, true},
    {"the panel's restart",
     [](PausePlay& p) {
         // The panel's buttons can be tapped only while the pause is open, so Escape comes first.
         p.Key(engine::Key::Escape);
         p.TapNamed("PauseRestart");
     },
     "RestartQuestion", false, false},
    {"the panel's main menu",
     [](PausePlay& p) {
         p.Key(engine::Key::Escape);
         p.TapNamed("PauseMainMenu");
     },
     "MainMenuQuestion", true, false},
};

// A restart cannot be told by a scene name, so it is told by the manager: the reference taken
// before must have gone null and another instance must be there. Callers therefore have to take
// that reference before they ask to leave.
bool LeftTheLevel(PausePlay& play, const engine::Ref<GameManager>& before, bool toMenu) {
    play.runner.Step(2);
    if (toMenu) return play.world.ActiveSceneName() == "MainMenu";
    return !before && GameManager::Instance();
}

}  // namespace

namespace {

// What a player may have done before leaving: each is lost by leaving, so each is asked about.
struct Deed {
    const char* name;
    std::function<void(PausePlay&)> act;
};

const std::vector<Deed> kDeeds = {
    {"a card played on a row", [](PausePlay& p) { p.runner.Tap(p.WorldPos(p.Slot(0, 1).object())); }},
    {"a card drawn from the deck", [](PausePlay& p) { p.runner.Tap(p.WorldPos(*p.Pack().packPoint)); }},
    {"a joker bought",
     [](PausePlay& p) {
         // The currency is put in first so that there is enough to buy with.
         GameData::SetTotalPlayerCurrency(500);
         p.Pack().BuyJoker();
     }},
    {"a word collected", [](PausePlay& p) { p.CollectAWord(); }},
};

}  // namespace

TEST(Pause, LeavingALevelAsksFirstOnceACardHasBeenPlayed) {
    for (const WayOut& way : kWaysOut) {
        SCOPED_TRACE(way.name);
        {
            // With no deed done, the same request must leave at once. The block ends this level
            // before the ones with deeds are built.
            PausePlay play;
            engine::Ref<GameManager> before = GameManager::Instance();
            way.ask(play);
            EXPECT_TRUE(LeftTheLevel(play, before, way.toMenu)) << "nothing to lose: no question";
            EXPECT_EQ(play.TimeScale(), 1);
        }
        for (const Deed& deed : kDeeds) {
            SCOPED_TRACE(deed.name);
            PausePlay play;
            PlayerCard* first = play.HandCard();
            deed.act(play);
            play.runner.Step();
            // Makes sure the deed took effect. A collected word is told by the count, the other
            // deeds by a changed hand card; a deed that did nothing would rightly bring no
            // question.
            ASSERT_TRUE(play.HandCard() != first || play.Level().CollectedWordsCount() > 0) << "nothing was done";
            engine::Ref<GameManager> before = GameManager::Instance();
            way.ask(play);
            play.runner.Step(2);
            // The reference would have gone null with the old level, so its being set means the
            // level is still there.
            ASSERT_TRUE(before) << "left without asking";
            engine::Object* question = nullptr;
            // Both panels are tried, so a wrong question is found too and then fails on its name
            // below.
            for (auto* ref : {&play.Menu().restartConfirm, &play.Menu().mainMenuConfirm})
                if (PausePlay::Shown(*ref)) question = ref->Get();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->name, way.question);
            EXPECT_EQ(play.TimeScale(), 0) << "the level played on under the question";

            play.TapNamed("No");
            EXPECT_TRUE(before);
            if (way.fromTopBar) {
                EXPECT_FALSE(play.Menu().IsOpen()) << "back to the level it was asked from";
                EXPECT_EQ(play.TimeScale(), 1);
            } else {
                EXPECT_TRUE(PausePlay::Shown(play.Menu().pausePanel)) << "back to the pause panel";
                // The panel's ways out begin with Escape, which has to meet a running level when
                // the request is repeated below.
                play.TapNamed("Resume");
            }

            // Asked a second time on the same level: the No before must not have used the question
            // up.
            way.ask(play);
            play.TapNamed("Yes");
            EXPECT_TRUE(LeftTheLevel(play, before, way.toMenu));
            EXPECT_EQ(play.TimeScale(), 1) << "the clock stayed stopped after leaving";
        }
    }
}
