#pragma once
#include "drawing/PresentGate.h"

namespace engine::draw {

// How soon a loop that shows only what changes must run the game again. While the player
// is at it, or something moves quickly, every display frame. While only a slow idle
// animation goes on (a pulsing slot, a bobbing title), at the idle rate the present gate
// shows it at anyway. Once nothing visible has changed for a while the game is at rest:
// the loop sleeps until the game's next timed wait is due, and with none, until input or
// the page or window wakes it. A change below a pixel and a colour step does not keep the
// loop awake: an animation that has come that near its end counts as settled, and the
// screen keeps the frame shown (the game's own picture is untouched). A loop that wakes
// runs every frame it owes, so the game clock counts one frame per sixtieth of a second
// up to the wait it asked for.
class RestPace {
public:
    static constexpr double kSettleSeconds = 0.5;  // nothing visible changed this long: at rest
    static constexpr double kIdlePeriod = 1.0 / PresentGate::kIdleRate;
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kNever = 1e300;  // no wake asked for: sleep until something comes
    // A sleep until something is due owes all of its frames, up to this many seconds'.
    static constexpr double kLongestCaughtUp = 60.0;

    // Why the loop runs the game next: at the display's pace, at the idle rate, when the
    // game's next timed wait is due, or not until something wakes it.
    enum class Wake { Display, IdleRate, Due, Never };
    struct Next {
        double seconds;  // from now; 0 for the next display frame, kNever for no wake
        Wake why;
    };

    // A frame's list was compared with the one on screen.
    void Noted(PresentGate::Change change, double now);
    // The same, a change that is fast against a list shown some frames ago measured per
    // frame: a slow drift that adds up over a sleep at the idle rate is still slow.
    void Noted(const PresentGate& gate, const DrawList& list, PresentGate::Change change, double secondsSinceShown,
               double now);
    // When the game should run again, given the real seconds until its next timed wait (0
    // for a wait on the very next frame, infinity for none).
    Next NextFrame(bool playerActive, double secondsUntilDue, double now) const;
    double SecondsToNextFrame(bool playerActive, double secondsUntilDue, double now) const {
        return NextFrame(playerActive, secondsUntilDue, now).seconds;
    }
    // Frames a loop runs at most on waking from the sleep asked for: all of a sleep until
    // something is due, and a little more; after a sleep with nothing due (which only input
    // or the page ends) the game has nothing to catch up, and the time away is let go as
    // after a stall.
    static int MostOwedFrames(const Next& slept);

private:
    bool _noted = false;  // no frame compared yet: nothing is on screen, so nothing rests
    double _lastFast = -1e9;
    double _lastChange = -1e9;
};

}  // namespace engine::draw
