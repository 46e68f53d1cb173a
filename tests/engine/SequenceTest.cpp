/*
 * Drives sequences (coroutines owned by a component) and delayed calls through the frame runner
 * and checks when each step comes. The sequences write lines around their waits, so the journal's
 * length and last entry tell how far one has got. Frames last 1/60 s, and the waits and running
 * times in the tests are chosen around that. The later tests read the scheduler itself: how many
 * sequences still run, and how long until something is due.
 */
#include <gtest/gtest.h>

#include <limits>

#include "EngineTestSupport.h"

using namespace engine;
using enginetest::EngineFixture;

namespace {

class Stepper : public Component {
public:
    // Must be set before a sequence is started: the first step runs inside StartSequence and
    // writes through this pointer unchecked.
    std::vector<std::string>* log = nullptr;
    // The number of lines gives the position: 1 during the game-clock wait, 2 during the real-time
    // wait, 3 at the end.
    Sequence Co_Steps(float game, float real) {
        log->push_back("first");
        co_await WaitSeconds{game};
        log->push_back("after game wait");
        co_await WaitRealSeconds{real};
        log->push_back("after real wait");
    }
    Sequence Co_Inner() {
        log->push_back("inner begins");
        co_await WaitFrame{};
        log->push_back("inner ends");
    }
    Sequence Co_Outer() {
        // The inner sequence's frame wait holds this one up too; both then finish in the same
        // frame.
        co_await Co_Inner();
        log->push_back("outer goes on");
    }
    Sequence Co_DestroyOwnObject() {
        co_await WaitFrame{};
        engine::Destroy(&object());
        log->push_back("still inside the step");
        co_await WaitFrame{};
        log->push_back("never");
    }
};

struct SequenceTest : enginetest::JournalLines, EngineFixture, ::testing::Test {
    Stepper* MakeStepper() {
        auto* s = world.CreateObject("stepper")->AddComponent<Stepper>();
        s->log = &log;
        return s;
    }
};

TEST_F(SequenceTest, FirstStepRunsInsideTheStartingCallAndLaterStepsOnlyInFrames) {
    auto* s = MakeStepper();
    s->StartSequence(s->Co_Steps(0, 0));
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    runner.Step();
    EXPECT_EQ(log.size(), 2u) << "a zero wait resumes in the next frame, one step at a time";
    runner.Step();
    EXPECT_EQ(log.back(), "after real wait");
}

TEST_F(SequenceTest, GameClockWaitsStandStillAtScaleZeroWhileRealTimeGoesOn) {
    auto* game = MakeStepper();
    auto* real = world.CreateObject("real")->AddComponent<Stepper>();
    std::vector<std::string> realLog;
    real->log = &realLog;
    game->StartSequence(game->Co_Steps(0.5f, 0));
    // Its zero game wait still passes with the clock stopped, otherwise the real-time wait behind
    // it would not be reached.
    real->StartSequence(real->Co_Steps(0, 0.5f));
    world.clock().timeScale = 0;
    runner.RunSeconds(2);
    EXPECT_EQ(log.size(), 1u) << "the game-clock wait must not elapse while the clock is stopped";
    EXPECT_EQ(realLog.back(), "after real wait");
    world.clock().timeScale = 1;
    // 0.55 s is 33 frames: 30 for the half second of game time, and a few to spare for the zero
    // real-time wait after it.
    runner.RunSeconds(0.55f);
    EXPECT_EQ(log.back(), "after real wait");
}

TEST_F(SequenceTest, WaitsElapseOnTheFirstFrameAtOrPastTheirTime) {
    auto* s = MakeStepper();
    // The 100 s wait behind the first one keeps the journal from growing further, so its size
    // shows the 0.1 s wait alone.
    s->StartSequence(s->Co_Steps(0.1f, 100));
    runner.Step(5);  // 5/60 s < 0.1 s
    EXPECT_EQ(log.size(), 1u);
    runner.Step(1);  // 6/60 s = 0.1 s
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, ASequenceEndsWithItsComponent) {
    for (std::string how : {"destroy component", "destroy object", "deactivate", "disable"}) {
        log.clear();
        auto* s = MakeStepper();
        s->StartSequence(s->Co_Steps(0.1f, 0));
        if (how == "destroy component") world.Destroy(s);
        if (how == "destroy object") world.Destroy(&s->object());
        if (how == "deactivate") s->object().SetActive(false);
        if (how == "disable") s->SetEnabled(false);
        // Ten times the wait: a sequence that outlived its component would have written its other
        // two lines by now.
        runner.RunSeconds(1);
        EXPECT_EQ(log, std::vector<std::string>{"first"}) << how;
        // A sequence that is never resumed but still held would pass the journal check, so the
        // count is checked as well.
        EXPECT_EQ(world.scheduler().RunningCount(), 0u) << how;
    }
}

TEST_F(SequenceTest, AnAwaitedSequenceRunsInlineAndResumesItsCaller) {
    auto* s = MakeStepper();
    s->StartSequence(s->Co_Outer());
    EXPECT_EQ(log, std::vector<std::string>{"inner begins"});
    runner.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"inner begins", "inner ends", "outer goes on"}));
    EXPECT_EQ(world.scheduler().RunningCount(), 0u);
}

TEST_F(SequenceTest, ASequenceThatDestroysItsOwnObjectFinishesItsStepSafely) {
    auto* s = MakeStepper();
    s->StartSequence(s->Co_DestroyOwnObject());
    // The first frame reaches the Destroy; the other two would bring "never" if the sequence were
    // resumed.
    runner.Step(3);
    EXPECT_EQ(log, std::vector<std::string>{"still inside the step"});
    EXPECT_EQ(world.scheduler().RunningCount(), 0u);
}

TEST_F(SequenceTest, DelayedAndRepeatedCallsFollowTheGameClock) {
    auto* s = MakeStepper();
    int once = 0, repeated = 0;
    s->CallAfter(0.5f, [&] { ++once; });
    // The first number is the delay to the first call, the second the gap between calls: 1.0,
    // 1.25, 1.5 and so on.
    s->CallRepeating(1.0f, 0.25f, [&] { ++repeated; });
    runner.RunSeconds(0.45f);
    EXPECT_EQ(once, 0);
    runner.RunSeconds(0.1f);
    EXPECT_EQ(once, 1);
    runner.RunSeconds(0.5f);  // t = 1.05: first call at 1.0
    EXPECT_EQ(repeated, 1);
    world.clock().timeScale = 0;
    runner.RunSeconds(2);
    EXPECT_EQ(repeated, 1) << "no call runs while the game clock is stopped";
    world.clock().timeScale = 1;
    // The clock stood at 1.05 during the stop, so this runs it to 1.55 and takes in two more
    // calls.
    runner.RunSeconds(0.5f);  // 1.25, 1.5
    EXPECT_EQ(repeated, 3);
    world.Destroy(s);
    runner.RunSeconds(1);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(once, 1);
}

}  // namespace

// A loop at rest sleeps until the scheduler's next due time: too late and a wait fires late,
// too early and the loop wakes for nothing.
TEST_F(SequenceTest, TheTimeUntilTheNextDueWaitOrCallCountsEveryKindOfWait) {
    auto& scheduler = world.scheduler();
    EXPECT_EQ(scheduler.SecondsUntilDue(world.clock()), std::numeric_limits<double>::infinity()) << "nothing waits";
    auto* game = MakeStepper();
    game->StartSequence(game->Co_Steps(2.0f, 0));
    EXPECT_NEAR(scheduler.SecondsUntilDue(world.clock()), 2.0, 1e-6);
    // If it counted, the answer below would be 0.1 instead of 2.0.
    game->CallRepeating(0.1f, 0.025f, [] {});
    EXPECT_NEAR(scheduler.SecondsUntilDue(world.clock()), 2.0, 1e-6) << "a poll is not waited for";
    game->CallAfter(0.75f, [] {});
    EXPECT_NEAR(scheduler.SecondsUntilDue(world.clock()), 0.75, 1e-6) << "the sooner of a wait and a call";
    runner.RunSeconds(0.5f);
    // 0.75 - 0.5 = 0.25 s are left of the delayed call.
    EXPECT_NEAR(scheduler.SecondsUntilDue(world.clock()), 0.25, 1e-3) << "counted from the clock's now";
    world.clock().timeScale = 0.5f;
    // The same 0.25 game seconds take 0.25 / 0.5 = 0.5 real seconds at half speed.
    EXPECT_NEAR(scheduler.SecondsUntilDue(world.clock()), 0.5, 2e-3) << "game seconds pass at the clock's scale";
    world.clock().timeScale = 0;
    EXPECT_EQ(scheduler.SecondsUntilDue(world.clock()), std::numeric_limits<double>::infinity())
        << "a stopped game clock brings nothing due";
    auto* real = world.CreateObject("real")->AddComponent<Stepper>();
    real->log = &log;
    real->StartSequence(real->Co_Steps(0, 0.3f));
    runner.Step();  // past its zero game wait, into its real one
    // The tolerance is a little more than one frame (1/60 s, about 0.017).
    EXPECT_NEAR(scheduler.SecondsUntilDue(world.clock()), 0.3, 2e-2) << "real-time waits run on a stopped game clock";
    auto* framely = world.CreateObject("framely")->AddComponent<Stepper>();
    framely->log = &log;
    // The sequence reaches its frame wait inside this call, so no step is needed before asking.
    framely->StartSequence(framely->Co_Inner());
    EXPECT_EQ(scheduler.SecondsUntilDue(world.clock()), 0.0) << "a wait for the next frame is due at once";
}
