#include "record/LevelClock.h"

#include "cards/DraggableCard.h"
#include "engine/Engine.h"

void LevelClock::Start() {
    _seenFrame = engine::Time().frameCount;
    _tick = 0;
    _step = 0;
    _steady = true;
    _runningNow = false;
}

bool LevelClock::Follow() {
    const engine::Clock& clock = engine::Time();
    if (clock.frameCount == _seenFrame) return _steady;
    _seenFrame = clock.frameCount;
    _runningNow = clock.deltaTime > 0;
    if (!_runningNow) return _steady;
    ++_tick;
    if (_step == 0) _step = clock.unscaledDeltaTime;
    if (clock.unscaledDeltaTime != _step) _steady = false;
    return _steady;
}

Action::Phase LevelClock::PhaseNow() const {
    const engine::Engine& world = engine::World();
    // Outside a frame's steps (a call between frames), or in a frame the clock stood still:
    // after the frame counted last.
    if (!_runningNow || engine::Time().frameCount != _seenFrame) return Action::Phase::Held;
    switch (world.Phase()) {
        case engine::Engine::FramePhase::Input: return Action::Phase::Input;
        case engine::Engine::FramePhase::Updates:
            // The dragged card lets go in its own update, the last of the level's; any other
            // action taken in the updates is a key's, from the level's keys.
            return dynamic_cast<const DraggableCard*>(world.Updating()) ? Action::Phase::Release : Action::Phase::Keys;
        default: return Action::Phase::Held;
    }
}
