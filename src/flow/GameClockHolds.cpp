#include "flow/GameClockHolds.h"

#include "platform/Engine.h"

namespace {
struct Holds {
    bool hint = false;
    bool pause = false;
};
Holds& State() {
    static Holds holds;
    return holds;
}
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

void GameClockHolds::Apply() { engine::Time().timeScale = State().hint || State().pause ? 0.0f : 1.0f; }
