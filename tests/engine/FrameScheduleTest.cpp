// Pacing a loop by sleeping: the rate held must be the rate asked for, even though sleeps
// come in whole milliseconds and wake late. Time here is simulated, not measured.
#include <gtest/gtest.h>

#include "engine/FrameSchedule.h"

using engine::FrameSchedule;

namespace {

// Runs frames of the given work for ten simulated seconds, each sleep waking the given
// lateness after the milliseconds asked for; returns the frames run.
int FramesInTenSeconds(int rate, double work, double lateness) {
    FrameSchedule schedule(rate);
    double now = 0;
    int frames = 0;
    while (now < 10.0) {
        double deadline = schedule.Begin(now);
        ++frames;
        now += work;
        int ms = FrameSchedule::SleepMilliseconds(now, deadline);
        if (ms > 0) now += ms / 1000.0 + lateness;
    }
    return frames;
}

TEST(FrameScheduleTest, SleepsInWholeMillisecondsHoldTheRateAskedFor) {
    struct Case {
        int rate;
        double work, lateness;
    };
    const Case cases[] = {{60, 0.0003, 0.0}, {60, 0.004, 0.0008}, {60, 0.0, 0.0002}, {30, 0.002, 0.0005}, {144, 0.001, 0.0001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " a second, work " << c.work << ", late " << c.lateness);
        int frames = FramesInTenSeconds(c.rate, c.work, c.lateness);
        EXPECT_GE(frames, c.rate * 10 - 1);
        EXPECT_LE(frames, c.rate * 10 + 1);
    }
}

TEST(FrameScheduleTest, AStallStartsAfreshInsteadOfRacingToCatchUp) {
    FrameSchedule schedule(60);
    schedule.Begin(0);
    double deadline = schedule.Begin(2.0);  // two seconds late
    EXPECT_DOUBLE_EQ(deadline, 2.0 + 1.0 / 60);
    EXPECT_EQ(FrameSchedule::SleepMilliseconds(2.0, deadline), 17);  // 16.7 rounds up
    EXPECT_EQ(FrameSchedule::SleepMilliseconds(deadline, deadline), 0);
}

}  // namespace
