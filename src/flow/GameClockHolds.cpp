#include "flow/GameClockHolds.h"

#include "engine/Engine.h"

namespace {
struct Holds {
    const engine::Engine* engine = nullptr;  // the run the holds belong to
    bool hint = false;
    bool pause = false;
};
// A new engine (a test's, say) starts with nothing holding its clock.
Holds& State() {
    static Holds holds;
    if (holds.engine != &engine::World()) holds = {&engine::World()};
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
    State() = {&engine::World()};
    Apply();
}

void GameClockHolds::Apply() { engine::Time().timeScale = State().hint || State().pause ? 0.0f : 1.0f; }
