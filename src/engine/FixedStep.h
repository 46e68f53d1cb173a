#pragma once

namespace engine {

// Turns the real time a window loop measures into whole frames of one fixed length. The
// game clock then moves in equal steps whatever the display's pace, so a frame's number
// says exactly where in the game anything happened, and a recorded game played again
// frame by frame meets every wait, glide and collection at the very same frame.
//
// Time left over waits for the next call. A display that runs a little early or late of
// the step (a millisecond or so of jitter) still gets one frame a call rather than
// alternating none and two; a long stall runs at most `most` frames and lets the rest go,
// as the clamp on a long frame did before.
class FixedStep {
public:
    static constexpr float kSeconds = 1.0f / 60.0f;

    explicit FixedStep(float seconds = kSeconds, int most = 6) : _step(seconds), _most(most) {}

    // The frames due for the real seconds since the last call, each with its share of the
    // real time that passed (real time goes on counting through a call that runs none).
    struct Due {
        int frames = 0;
        float realEach = 0;
    };
    Due Take(double realSeconds) { return Take(realSeconds, _most); }
    // The same with another limit: a loop that slept on purpose owes every frame it slept.
    Due Take(double realSeconds, int most) {
        if (realSeconds > 0) {
            _owed += realSeconds;
            _realOwed += realSeconds;
        }
        Due due;
        due.frames = static_cast<int>((_owed + _step * kJitter) / _step);
        if (due.frames > most) {
            due.frames = most;
            _owed = 0;
        } else {
            _owed -= due.frames * static_cast<double>(_step);
        }
        if (due.frames > 0) {
            due.realEach = static_cast<float>(_realOwed / due.frames);
            _realOwed = 0;
        }
        return due;
    }
    float Seconds() const { return _step; }

private:
    static constexpr double kJitter = 0.25;  // of a step, taken early rather than a frame late
    float _step;
    int _most;
    double _owed = 0;
    double _realOwed = 0;
};

}  // namespace engine
