#include "drawing/RestPace.h"

#include <algorithm>

namespace engine::draw {

void RestPace::Noted(PresentGate::Change change, double now) {
    _noted = true;
    if (change == PresentGate::Change::Fast) _lastFast = now;
    // Below a pixel and a colour step nothing shows: what changes that little has settled.
    if (change == PresentGate::Change::Fast || change == PresentGate::Change::Slow) _lastChange = now;
}

void RestPace::Noted(const PresentGate& gate, const DrawList& list, PresentGate::Change change,
                     double secondsSinceShown, double now) {
    const double frames = secondsSinceShown / kFrameSeconds;
    if (change == PresentGate::Change::Fast && frames > 1.5) change = gate.Compare(list, float(frames));
    Noted(change, now);
}

RestPace::Next RestPace::NextFrame(bool playerActive, double secondsUntilDue, double now) const {
    if (!_noted || playerActive || now - _lastFast < kSettleSeconds) return {0, Wake::Display};
    if (now - _lastChange < kSettleSeconds) return {kIdlePeriod, Wake::IdleRate};
    // A wait for the very next frame is a poll for what the player does: it is seen at the
    // next wake, which input brings.
    if (!(secondsUntilDue > 0) || secondsUntilDue >= kNever) return {kNever, Wake::Never};
    return {std::max(secondsUntilDue, kFrameSeconds), Wake::Due};
}

int RestPace::MostOwedFrames(const Next& slept) {
    constexpr int kStall = 6, kSpare = 15;
    if (slept.why == Wake::Never) return kStall;
    return int(std::min(slept.seconds, kLongestCaughtUp) / kFrameSeconds) + kSpare;
}

}  // namespace engine::draw
