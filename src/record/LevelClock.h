#pragma once
#include <cstdint>

#include "record/Action.h"

// The level's own count of frames, in which its actions are placed (see Action): frames
// in which the game clock ran, counted from the level's build. It follows the engine's
// frames as it is asked (at least once a frame, by its owner's update), counting each
// frame once.
class LevelClock {
public:
    // Starts counting from the frame under way (the one that builds the level).
    void Start();
    // Counts the frame under way if it is a new one. False once a frame has been of another
    // length than the first: the level then no longer plays back frame for frame.
    bool Follow();

    int64_t Tick() const { return _tick; }
    // The length of the level's frames (0 until the first one ran).
    float Step() const { return _step; }
    bool Steady() const { return _steady; }
    // When, within the level's time, something done now happens.
    Action::Phase PhaseNow() const;

private:
    int64_t _seenFrame = 0;
    int64_t _tick = 0;
    float _step = 0;
    bool _steady = true;
    bool _runningNow = false;
};
