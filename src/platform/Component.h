#pragma once
#include <functional>
#include <string>

#include "platform/Ref.h"
#include "platform/Sequence.h"

namespace engine {

class Object;
class RectTransform;

// Base of every behaviour. The engine calls the hooks at fixed moments:
//   OnCreated   once, when the object is first active after the component was added
//               (for templates and copies: after the whole tree was built and wired);
//   OnEnabled   each time it becomes active and enabled;
//   OnStart     once, before its first per-frame update;
//   OnUpdate    once per frame while active and enabled;
//   OnDisabled  each time it stops being active and enabled (its sequences stop);
//   OnDestroyed once, when it or its object is destroyed (only if it was created).
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& o);  // copies the settings, not the run-time state
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& object() const { return *_object; }
    RectTransform& rect() const;
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

    template <class T>
    T* GetComponent() const;

    // Starts a timed sequence owned by this component; its first step runs now.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceId id) const;

    // Calls on the game clock: once after a delay, or repeatedly every interval.
    CallId CallAfter(float delaySeconds, std::function<void()> fn);
    CallId CallRepeating(float delaySeconds, float intervalSeconds, std::function<void()> fn);
    void CancelCall(CallId id);
    void CancelAllCalls();

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class Object;
    friend class Engine;
    Object* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;  // OnEnabled ran and OnDisabled has not
    bool _destroyed = false;
    bool _pendingCreate = false;  // built inside a scope that has not closed yet
    Component* (*_clone)(const Component&) = nullptr;
};

}  // namespace engine
