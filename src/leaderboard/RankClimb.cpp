#include "leaderboard/RankClimb.h"

#include <algorithm>
#include <cmath>

namespace {
// Longer for a longer climb, but never a wait: a few hundred ranks take about three seconds.
float DurationFor(int ranks) {
    if (ranks <= 0) return 0;
    return std::min(4.0f, 1.2f + 0.7f * std::log10(static_cast<float>(ranks) + 1.0f));
}
}  // namespace

RankClimb::RankClimb(int from, int to) : _from(std::max(from, to)), _to(to), _duration(DurationFor(from - to)) {}

void RankClimb::Advance(float seconds) { _elapsed = std::min(_duration, _elapsed + std::max(0.0f, seconds)); }

float RankClimb::Progress() const { return _duration <= 0 ? 1.0f : _elapsed / _duration; }

// Eased out: t' = 1 - (1 - t)^3.
double RankClimb::Position() const {
    const double t = Progress();
    const double eased = 1.0 - std::pow(1.0 - t, 3.0);
    return _from + (_to - _from) * eased;
}

int RankClimb::ShownRank() const {
    if (Done()) return _to;
    return std::max(_to, static_cast<int>(std::ceil(Position() - 1e-9)));
}
