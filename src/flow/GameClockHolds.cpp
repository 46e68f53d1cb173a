/*
 * Keeps two separate reasons to stop the game clock and works out the time scale from both, so
 * ending one hold can't restart a clock the other still stops.
 */
#include "flow/GameClockHolds.h"

#include "engine/Engine.h"

namespace {
struct Holds {
    bool hint = false;
    bool pause = false;
};
// Each world's own: a new one starts with nothing holding its clock.
Holds& State() { return engine::WorldLocal<Holds>(); }
}  // namespace

void GameClockHolds::SetHeldByHint(bool held) {
    State().hint = held;
    Apply();
}

void GameClockHolds::SetPaused(bool paused) {
    State().pause = paused;
    Apply();
}

bool GameClockHolds::IsPaused() { return State().pause; }
bool GameClockHolds::IsHeldByHint() { return State().hint; }

void GameClockHolds::ReleaseAll() {
    State() = {};
    Apply();
}

// Overwrites whatever scale was set before; a hint released during a pause still gives 0.
void GameClockHolds::Apply() { engine::Time().timeScale = State().hint || State().pause ? 0.0f : 1.0f; }
