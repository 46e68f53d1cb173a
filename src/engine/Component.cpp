/*
 * Connects a component to the running engine. Enabling goes through the engine so that the hooks
 * run, while sequences and timed calls are handed to its scheduler with this component as owner,
 * which is what lets them be stopped together.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

// The object pointer and the created, started and live flags keep their defaults, so a copy
// belongs to no object until it is attached.
Component::Component(const Component& o) : Tracked(o), _enabled(o._enabled), _clone(o._clone) {}

Component::~Component() = default;

RectTransform& Component::rect() const { return _object->rect(); }

bool Component::IsActiveAndEnabled() const {
    return !_destroyed && _enabled && _created && _object && _object->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    // The flag can be changed without a running engine; only the notice is skipped then.
    if (Engine::HasCurrent()) Engine::Current().NoteTreeChanged();
    // Before creation, or under an inactive object, only the flag changes and no hook runs from
    // here.
    if (!_created || !_object || !_object->ActiveInHierarchy()) return;
    if (enabled)
        Engine::Current().RunEnabled(this);
    else
        Engine::Current().RunDisabled(this);
}

SequenceId Component::StartSequence(Sequence sequence) {
    if (!IsActiveAndEnabled()) {
        Engine::Current().services().log->Warning("a sequence was not started on inactive '" +
                                                  (_object ? _object->name : std::string("?")) + "'");
        // 0 tells the caller that nothing was started.
        return 0;
    }
    return Engine::Current().scheduler().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) { Engine::Current().scheduler().Stop(id); }
void Component::StopAllSequences() { Engine::Current().scheduler().StopAllOf(this); }
bool Component::IsSequenceRunning(SequenceId id) const { return Engine::Current().scheduler().IsRunning(id); }

CallId Component::CallAfter(float delaySeconds, std::function<void()> fn) {
    // Unlike StartSequence, this does not check that the component is active.
    return Engine::Current().scheduler().Schedule(this, delaySeconds, 0, false, std::move(fn));
}

CallId Component::CallRepeating(float delaySeconds, float intervalSeconds, std::function<void()> fn) {
    return Engine::Current().scheduler().Schedule(this, delaySeconds, intervalSeconds, true, std::move(fn));
}

void Component::CancelCall(CallId id) { Engine::Current().scheduler().Cancel(id); }
void Component::CancelAllCalls() { Engine::Current().scheduler().CancelAllOf(this); }

}  // namespace engine
