#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Ref.h"
#include "engine/Sequence.h"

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
    // Doing nothing, it says so, and the frame stops calling it.
    virtual void OnUpdate() { _updatesNothing = true; }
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
    bool _updatesNothing = false;  // its kind keeps the empty update
    Component* (*_clone)(const Component&) = nullptr;
};

// A dynamic_cast from a component, remembered per concrete type: what a cast from one
// kind of component to T gives (nothing, or T at a fixed place inside it) never changes,
// so only the first cast from each kind asks the run-time type information. The engine
// and the drawer look up components by type all through every frame, and the compiler's
// own cast compares type names there each time.
namespace detail {
class CastMemo {
public:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    // The offset from the component to its T, kNone when it has none, or false when the
    // concrete type was not seen yet (the caller casts and remembers).
    bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
        for (size_t i = Slot(type);; i = (i + 1) & (kSlots - 1)) {
            if (_types[i] == type) {
                offset = _offsets[i];
                return true;
            }
            if (!_types[i]) return false;
        }
    }
    void Remember(const std::type_info* type, std::ptrdiff_t offset) {
        if (_used + 1 >= kSlots) return;  // full: later kinds are cast each time
        size_t i = Slot(type);
        while (_types[i]) i = (i + 1) & (kSlots - 1);
        _types[i] = type;
        _offsets[i] = offset;
        ++_used;
    }

private:
    static constexpr size_t kSlots = 256;
    static size_t Slot(const std::type_info* type) {
        return (reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1);
    }
    const std::type_info* _types[kSlots] = {};
    std::ptrdiff_t _offsets[kSlots] = {};
    size_t _used = 0;
};
}  // namespace detail

template <class T>
T* As(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        thread_local detail::CastMemo memo;
        const std::type_info* type = &typeid(*c);
        std::ptrdiff_t offset = 0;
        if (!memo.Find(type, offset)) {
            T* t = dynamic_cast<T*>(c);
            memo.Remember(type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::CastMemo::kNone);
            return t;
        }
        return offset == detail::CastMemo::kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

template <class T>
const T* As(const Component* c) {
    return As<T>(const_cast<Component*>(c));
}

}  // namespace engine
