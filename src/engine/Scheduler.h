#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace engine {

class Component;
struct Clock;

// Runs the timed sequences and scheduled calls of all components.
class Scheduler {
public:
    enum class WaitKind { GameSeconds, RealSeconds, Frame };

    SequenceId Start(Component* owner, Sequence sequence);
    void Stop(SequenceId id);
    void StopAllOf(const Component* owner);
    bool IsRunning(SequenceId id) const;

    CallId Schedule(Component* owner, float delay, float interval, bool repeating, std::function<void()> fn);
    void Cancel(CallId id);
    void CancelAllOf(const Component* owner);

    // Frame step: resumes sequences whose waits have elapsed, then runs due calls.
    void Step(const Clock& clock);
    void Clear();
    // Real seconds from the clock's now until the first wait or call is due, so a loop at
    // rest can sleep until then: 0 when something waits for the next frame, infinity when
    // nothing waits (or only on a stopped game clock). A repeating call is a poll for what
    // the player did, which a loop at rest finds at its next wake: it is not waited for,
    // or a hint polling forty times a second would keep a screen nobody touches awake.
    double SecondsUntilDue(const Clock& clock) const;

    // Used by the awaitables and promises.
    void AddWait(Sequence::Handle h, WaitKind kind, double seconds);
    void RemoveWait(uint64_t waitId);
    void RootFinished(uint64_t rootId);
    void SetClock(const Clock* clock) { _clock = clock; }
    size_t RunningCount() const { return _roots.size(); }

private:
    struct Root {
        SequenceId id;
        Ref<Component> owner;
        const Component* ownerRaw;
        Sequence sequence;
        bool finished = false;
        bool cancelled = false;
    };
    struct Wait {
        uint64_t id;
        Sequence::Handle handle;
        uint64_t rootId;
        WaitKind kind;
        double until;
        int64_t registeredFrame;
    };
    struct Call {
        CallId id;
        Ref<Component> owner;
        const Component* ownerRaw;
        double due;
        float interval;
        bool repeating;
        std::function<void()> fn;
        bool cancelled = false;
    };
    Root* FindRoot(uint64_t id);
    void Resume(uint64_t rootId, coro::coroutine_handle<> h);
    void DestroyRoot(uint64_t id);
    bool IsOnStack(uint64_t rootId) const;

    const Clock* _clock = nullptr;
    std::vector<std::unique_ptr<Root>> _roots;
    std::vector<Wait> _waits;
    std::vector<std::unique_ptr<Call>> _calls;
    uint64_t _nextId = 1;
    std::vector<uint64_t> _running;  // sequences whose step is on the call stack now
};

}  // namespace engine
