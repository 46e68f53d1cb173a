#pragma once
#include "drawing/PresentGate.h"

namespace engine::draw {

// How soon a loop that shows only what changes must run the game again. While the player
// is at it, or something moves quickly, every display frame. While only a slow idle
// animation goes on (a pulsing slot, a bobbing title), at the idle rate the present gate
// shows it at anyway. Once nothing has changed for a while the game is at rest: the loop
// sleeps until the game's next timed wait is due, and at most kLongestSleep, so that what
// counts its time frame by frame still comes round. A loop that wakes runs every frame it
// owes, so the game clock still counts one frame per sixtieth of a second.
class RestPace {
public:
    static constexpr double kSettleSeconds = 0.5;   // unchanged this long: at rest
    static constexpr double kLongestSleep = 1.0;
    static constexpr double kIdlePeriod = 1.0 / PresentGate::kIdleRate;
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Frames a loop runs at most on waking: all of its longest sleep, and a little more.
    static constexpr int kMostOwedFrames = int(kLongestSleep * 60) + 15;

    // A frame's list was compared with the one on screen.
    void Noted(PresentGate::Change change, double now);
    // The same, a change that is fast against a list shown some frames ago measured per
    // frame: a slow drift that adds up over a sleep at the idle rate is still slow.
    void Noted(const PresentGate& gate, const DrawList& list, PresentGate::Change change, double secondsSinceShown,
               double now);
    // Seconds from now until the game should run again; 0 for the next display frame.
    double SecondsToNextFrame(bool playerActive, double secondsUntilDue, double now) const;

private:
    bool _noted = false;  // no frame compared yet: nothing is on screen, so nothing rests
    double _lastFast = -1e9;
    double _lastChange = -1e9;
};

}  // namespace engine::draw
