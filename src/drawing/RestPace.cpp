#include "drawing/RestPace.h"

#include <algorithm>

namespace engine::draw {

void RestPace::Noted(PresentGate::Change change, double now) {
    _noted = true;
    if (change == PresentGate::Change::Fast) _lastFast = now;
    if (change != PresentGate::Change::None) _lastChange = now;
}

void RestPace::Noted(const PresentGate& gate, const DrawList& list, PresentGate::Change change,
                     double secondsSinceShown, double now) {
    const double frames = secondsSinceShown / kFrameSeconds;
    if (change == PresentGate::Change::Fast && frames > 1.5) change = gate.Compare(list, float(frames));
    Noted(change, now);
}

double RestPace::SecondsToNextFrame(bool playerActive, double secondsUntilDue, double now) const {
    if (!_noted || playerActive || now - _lastFast < kSettleSeconds) return 0;
    if (now - _lastChange < kSettleSeconds) return kIdlePeriod;
    // A wait for the very next frame says nothing of when anything shows: whatever it
    // polls for is seen at the next wake.
    const double due = secondsUntilDue > 0 ? secondsUntilDue : kLongestSleep;
    return std::clamp(due, kFrameSeconds, kLongestSleep);
}

}  // namespace engine::draw
