#include <gtest/gtest.h>

#include <limits>

#include "drawing/RestPace.h"

using engine::draw::PresentGate;
using engine::draw::RestPace;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// Where the loop goes after a change seen at time 10, asked at `now`.
struct Case {
    const char* what;
    PresentGate::Change change;
    double now;
    bool playerActive;
    double untilDue;
    double want;
};

TEST(RestPaceTest, TheLoopSleepsOnlyOnceNothingHasChangedAndWakesForWhatIsDue) {
    const Case cases[] = {
        {"the player at it", PresentGate::Change::None, 20, true, kNever, 0},
        {"just after a fast change", PresentGate::Change::Fast, 10.2, false, kNever, 0},
        {"a slow idle animation", PresentGate::Change::Slow, 10.2, false, kNever, RestPace::kIdlePeriod},
        {"a change below a pixel has settled", PresentGate::Change::Slight, 10.2, false, kNever, RestPace::kNever},
        {"below a pixel, a wait due", PresentGate::Change::Slight, 10.2, false, 3, 3},
        {"settled, nothing waiting", PresentGate::Change::Fast, 11, false, kNever, RestPace::kNever},
        {"settled, a wait due soon", PresentGate::Change::Slow, 11, false, 0.3, 0.3},
        {"settled, a wait long away", PresentGate::Change::Fast, 11, false, 50, 50},
        {"settled, a wait for the next frame", PresentGate::Change::Fast, 11, false, 0, RestPace::kNever},
        {"settled, a wait due within a frame", PresentGate::Change::Fast, 11, false, 1e-4, RestPace::kFrameSeconds},
    };
    for (const Case& c : cases) {
        RestPace pace;
        pace.Noted(c.change, 10);
        for (double t = 10 + 1.0 / 60; t < c.now; t += 1.0 / 60) pace.Noted(PresentGate::Change::None, t);
        EXPECT_DOUBLE_EQ(pace.SecondsToNextFrame(c.playerActive, c.untilDue, c.now), c.want) << c.what;
    }
}

// A sleep until something is due owes every frame up to it, so the wait is met when the
// loop wakes; a sleep with nothing due owes no more than a stall does.
TEST(RestPaceTest, AWakeRunsTheFramesUpToWhatWasDue) {
    EXPECT_GE(RestPace::MostOwedFrames({3, RestPace::Wake::Due}), 180);
    EXPECT_GE(RestPace::MostOwedFrames({40, RestPace::Wake::Due}), 2400);
    EXPECT_GE(RestPace::MostOwedFrames({RestPace::kIdlePeriod, RestPace::Wake::IdleRate}), 5);
    EXPECT_LE(RestPace::MostOwedFrames({RestPace::kNever, RestPace::Wake::Never}), 6);
}

// Nothing is on screen before the first frame: a loop just started draws it at the next
// display frame rather than sleeping as if the game were at rest.
TEST(RestPaceTest, TheFirstFrameIsNotSleptThrough) {
    RestPace pace;
    EXPECT_EQ(pace.SecondsToNextFrame(false, kNever, 5), 0);
    EXPECT_EQ(pace.SecondsToNextFrame(false, 0.3, 1e6), 0);
}

TEST(RestPaceTest, AnyVisibleChangeEndsTheRest) {
    RestPace pace;
    pace.Noted(PresentGate::Change::None, 0);
    EXPECT_GT(pace.SecondsToNextFrame(false, kNever, 5), RestPace::kIdlePeriod);
    pace.Noted(PresentGate::Change::Slight, 5);
    EXPECT_GT(pace.SecondsToNextFrame(false, kNever, 5), RestPace::kIdlePeriod) << "nothing shows yet";
    pace.Noted(PresentGate::Change::Slow, 5);
    EXPECT_EQ(pace.SecondsToNextFrame(false, kNever, 5), RestPace::kIdlePeriod);
    pace.Noted(PresentGate::Change::Fast, 5);
    EXPECT_EQ(pace.SecondsToNextFrame(false, kNever, 5), 0);
}

}  // namespace
