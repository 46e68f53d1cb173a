#pragma once

namespace engine {

// When each frame of a paced loop should end. Deadlines follow one another a period apart
// from the first, not from whenever the last sleep happened to end, so a sleep that wakes
// a little late (whole milliseconds, a busy machine) shortens the next one instead of
// slowing the rate: sixty a second means sixty, not the 62 that 16 ms sleeps make.
class FrameSchedule {
public:
    explicit FrameSchedule(int rate = 60) { SetRate(rate); }
    void SetRate(int rate) { _period = rate > 0 ? 1.0 / rate : 0.0; }
    double Period() const { return _period; }

    // A frame begins at now (seconds on any steady clock); returns when it should end.
    double Begin(double now) {
        // Fallen more than a frame behind (a stall, the first frame): start afresh from
        // now rather than racing to catch up.
        if (!_started || now - _deadline > _period) _deadline = now;
        _started = true;
        _deadline += _period;
        return _deadline;
    }
    double Deadline() const { return _deadline; }

    // Whole milliseconds to sleep from now so as not to wake before the deadline.
    static int SleepMilliseconds(double now, double deadline) {
        double left = (deadline - now) * 1000.0;
        if (left <= 0) return 0;
        int whole = static_cast<int>(left);
        return whole < left ? whole + 1 : whole;
    }

private:
    double _period = 0;
    double _deadline = 0;
    bool _started = false;
};

}  // namespace engine
