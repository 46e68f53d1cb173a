#include <gtest/gtest.h>

#include <vector>

#include "engine/FixedStep.h"

// A display at the game's own rate, a little early or late each time, runs one frame a
// call; a faster display runs the game's rate in all; a stall runs a few frames, not all.
TEST(FixedStep, TurnsRealTimeIntoWholeFramesOfOneLength) {
    struct Case {
        const char* what;
        std::vector<double> calls;  // real seconds between calls
        int framesEach;             // -1: only the total counts
        int total;
    };
    const double f = 1.0 / 60.0;
    std::vector<double> jittery, fast;
    for (int i = 0; i < 120; ++i) jittery.push_back(f + (i % 2 ? 0.002 : -0.002));
    for (int i = 0; i < 144; ++i) fast.push_back(1.0 / 144.0);
    const Case cases[] = {
        {"on time, with a couple of milliseconds of jitter", jittery, 1, 120},
        {"a display of 144 a second, for one second", fast, -1, 60},
        {"a stall of a whole second", {1.0}, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::FixedStep step;
        int total = 0;
        for (double real : c.calls) {
            const engine::FixedStep::Due due = step.Take(real);
            if (c.framesEach >= 0) {
                EXPECT_EQ(due.frames, c.framesEach);
            }
            total += due.frames;
        }
        EXPECT_NEAR(total, c.total, 1);
    }
}

TEST(FixedStep, RealTimeThatRanNoFrameIsHandedToTheNext) {
    engine::FixedStep step;
    EXPECT_EQ(step.Take(0.005).frames, 0);
    const engine::FixedStep::Due due = step.Take(0.012);
    ASSERT_EQ(due.frames, 1);
    EXPECT_FLOAT_EQ(due.realEach, 0.017f);
    EXPECT_FLOAT_EQ(step.Seconds(), 1.0f / 60.0f);
}

// A loop that slept on purpose, or in bits, at rest, owes every frame of its sleep: the game
// clock must count the same frames as a loop that never slept.
TEST(FixedStep, ASleepTakenOnPurposeRunsEveryFrameItOwes) {
    engine::FixedStep awake, asleep;
    int awakeFrames = 0, asleepFrames = 0;
    for (int i = 0; i < 150; ++i) awakeFrames += awake.Take(1.0 / 60.0).frames;
    for (double sleep : {1.0, 0.5, 1.0 / 12, 1.0 - 1.0 / 12}) asleepFrames += asleep.Take(sleep, 120).frames;
    EXPECT_EQ(asleepFrames, awakeFrames);
    EXPECT_FLOAT_EQ(asleep.Take(1.0, 120).realEach, 1.0f / 60.0f);
}
