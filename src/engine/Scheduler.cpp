/*
 * Runs coroutine sequences and delayed calls against the game clock. Start runs a sequence at
 * once; when it waits, AddWait records the handle, and a later Step resumes it through Resume.
 * Step handles due waits first, then due calls. Code run from here may start, stop or cancel
 * others, so work is tracked by id and looked up again, and a sequence still on the _running stack
 * is torn down only after its step returns.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/Clock.h"
#include "engine/Component.h"

namespace engine {

// Returns 0 for an invalid sequence. The sequence may finish during this call, so the id returned
// can belong to a root already destroyed.
SequenceId Scheduler::Start(Component* owner, Sequence sequence) {
    if (!sequence.Valid()) return 0;
    auto root = std::make_unique<Root>();
    root->id = _nextId++;
    root->owner = owner;
    root->ownerRaw = owner;
    root->sequence = std::move(sequence);
    auto h = root->sequence.RawHandle();
    // Must be set before Resume: AddWait reads it to tie a wait to its root.
    h.promise().rootId = root->id;
    SequenceId id = root->id;
    _roots.push_back(std::move(root));
    Resume(id, h);
    return id;
}

Scheduler::Root* Scheduler::FindRoot(uint64_t id) {
    for (auto& r : _roots)
        if (r->id == id) return r.get();
    return nullptr;
}

bool Scheduler::IsRunning(SequenceId id) const {
    for (auto& r : _roots)
        if (r->id == id) return !r->finished && !r->cancelled;
    return false;
}

bool Scheduler::IsOnStack(uint64_t rootId) const {
    return std::find(_running.begin(), _running.end(), rootId) != _running.end();
}

void Scheduler::Resume(uint64_t rootId, coro::coroutine_handle<> h) {
    _running.push_back(rootId);
    ResumeSequence(h);
    _running.pop_back();
    // Also tear down sequences that were stopped while they were further up the stack.
    std::vector<uint64_t> dead;
    // Ids are gathered first because DestroyRoot erases from _roots.
    for (auto& r : _roots)
        if ((r->finished || r->cancelled) && !IsOnStack(r->id)) dead.push_back(r->id);
    for (auto id : dead) DestroyRoot(id);
}

void Scheduler::DestroyRoot(uint64_t id) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r->id == id; });
    if (it == _roots.end()) return;
    // Moving the root out first keeps the list consistent while its frames unwind.
    std::unique_ptr<Root> dead = std::move(*it);
    _roots.erase(it);
    dead.reset();
}

void Scheduler::Stop(SequenceId id) {
    Root* r = FindRoot(id);
    if (!r) return;
    // Set even when teardown has to wait, so IsRunning turns false at once and Step won't resume
    // it.
    r->cancelled = true;
    // A sequence that stops itself, or is stopped from inside its own step, is torn down
    // when that step returns.
    if (!IsOnStack(id)) DestroyRoot(id);
}

// Collects ids before stopping, as Stop can erase from _roots. An id that has gone meanwhile is
// ignored by Stop.
void Scheduler::StopAllOf(const Component* owner) {
    std::vector<SequenceId> ids;
    for (auto& r : _roots)
        if (r->ownerRaw == owner) ids.push_back(r->id);
    for (auto id : ids) Stop(id);
}

// Only marks the root; the sweep at the end of Resume destroys it.
void Scheduler::RootFinished(uint64_t rootId) {
    if (Root* r = FindRoot(rootId)) r->finished = true;
}

void Scheduler::AddWait(Sequence::Handle h, WaitKind kind, double seconds) {
    Wait w;
    w.id = _nextId++;
    w.handle = h;
    w.rootId = h.promise().rootId;
    w.kind = kind;
    // Step skips waits registered in its own frame, so even a wait of 0 seconds lasts until a
    // later frame. Before the first Step there is no clock, and frame and time count as 0.
    w.registeredFrame = _clock ? _clock->frameCount : 0;
    double now = 0;
    if (_clock) now = kind == WaitKind::RealSeconds ? _clock->realTime : _clock->time;
    // Measured on the clock the kind uses: 2 seconds begun at time 10 end at 12. Step ignores this
    // value for Frame waits.
    w.until = now + seconds;
    h.promise().waitId = w.id;
    _waits.push_back(w);
}

void Scheduler::RemoveWait(uint64_t waitId) {
    auto it = std::find_if(_waits.begin(), _waits.end(), [&](const Wait& w) { return w.id == waitId; });
    if (it != _waits.end()) _waits.erase(it);
}

// With time 10, delay 1 and interval 0.5, a repeating call is due at 11, 11.5, 12 and so on.
CallId Scheduler::Schedule(Component* owner, float delay, float interval, bool repeating,
                           std::function<void()> fn) {
    auto c = std::make_unique<Call>();
    c->id = _nextId++;
    c->owner = owner;
    c->ownerRaw = owner;
    c->due = (_clock ? _clock->time : 0) + delay;
    c->interval = interval;
    c->repeating = repeating;
    c->fn = std::move(fn);
    CallId id = c->id;
    _calls.push_back(std::move(c));
    return id;
}

// Only marks the call. Step removes it at the end, so cancelling from inside a running call
// doesn't shift the list under the loop.
void Scheduler::Cancel(CallId id) {
    for (auto& c : _calls)
        if (c->id == id) c->cancelled = true;
}

void Scheduler::CancelAllOf(const Component* owner) {
    for (auto& c : _calls)
        if (c->ownerRaw == owner) c->cancelled = true;
}

void Scheduler::Step(const Clock& clock) {
    _clock = &clock;
    // Waits that are due now, in the order they began; anything that starts waiting while
    // these run is left for a later frame.
    std::vector<uint64_t> due;
    for (auto& w : _waits) {
        // Even a Frame wait needs the frame count to have moved on since it was registered.
        if (w.registeredFrame >= clock.frameCount) continue;
        bool ready = false;
        switch (w.kind) {
            case WaitKind::GameSeconds: ready = clock.time >= w.until; break;
            case WaitKind::RealSeconds: ready = clock.realTime >= w.until; break;
            case WaitKind::Frame: ready = true; break;
        }
        if (ready) due.push_back(w.id);
    }
    for (uint64_t waitId : due) {
        auto it = std::find_if(_waits.begin(), _waits.end(), [&](const Wait& w) { return w.id == waitId; });
        if (it == _waits.end()) continue;  // its sequence was stopped meanwhile
        // Copied and erased before resuming, since the sequence may add waits and move the
        // vector's contents.
        Wait w = *it;
        _waits.erase(it);
        w.handle.promise().waitId = 0;
        Root* r = FindRoot(w.rootId);
        if (!r || r->cancelled || r->finished) continue;
        Resume(w.rootId, w.handle);
    }

    size_t count = _calls.size();
    // The count is fixed beforehand, so calls added by a running call are left for a later Step.
    // The second test covers a list that shrinks meanwhile, as through Clear.
    for (size_t i = 0; i < count && i < _calls.size(); ++i) {
        Call* c = _calls[i].get();
        if (c->cancelled || clock.time < c->due) continue;
        if (!c->owner) {
            c->cancelled = true;
            continue;
        }
        // Updated before the call runs, so a call that cancels itself stays cancelled. The next
        // due time builds on the last one, not on the current time, so lateness doesn't add up:
        // due 11, interval 0.5, run at 12.2 makes it due at 11.5, and the next Step runs it again.
        // A call runs at most once per Step, and an interval of 0 or less means every Step.
        if (c->repeating)
            c->due += std::max(c->interval, 0.0f);
        else
            c->cancelled = true;
        auto fn = c->fn;  // the call may cancel or add calls
        fn();
    }
    _calls.erase(std::remove_if(_calls.begin(), _calls.end(), [](auto& c) { return c->cancelled; }), _calls.end());
}

// Real seconds until the next wait or one-time call is due; infinity if there is none, 0 if a
// sequence waits for a frame. Repeating calls are not counted.
double Scheduler::SecondsUntilDue(const Clock& clock) const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // Turns game time into real time: 3 game seconds at a timeScale of 0.5 take 6. While time
    // stands still, game waits never come due.
    auto inGameSeconds = [&](double until) {
        if (clock.timeScale <= 0) return kNever;
        return std::max(0.0, (until - clock.time) / clock.timeScale);
    };
    double soonest = kNever;
    for (const Wait& w : _waits) {
        switch (w.kind) {
            case WaitKind::GameSeconds: soonest = std::min(soonest, inGameSeconds(w.until)); break;
            case WaitKind::RealSeconds: soonest = std::min(soonest, std::max(0.0, w.until - clock.realTime)); break;
            case WaitKind::Frame: return 0;
        }
    }
    for (const auto& c : _calls)
        if (!c->cancelled && !c->repeating) soonest = std::min(soonest, inGameSeconds(c->due));
    return soonest;
}

// Takes the last root afresh each round, because destroying one may change the list.
void Scheduler::Clear() {
    while (!_roots.empty()) DestroyRoot(_roots.back()->id);
    _waits.clear();
    _calls.clear();
}

}  // namespace engine
