#include "engine/Sequence.h"

#include <utility>

#include "engine/Engine.h"

namespace engine {

namespace {

Scheduler* CurrentScheduler() { return Engine::HasCurrent() ? &Engine::Current().scheduler() : nullptr; }

// A sequence that finishes hands over to the one awaiting it by leaving it here for the
// loop in ResumeSequence, rather than by symmetric transfer (an await_suspend returning the
// next handle). Symmetric transfer needs guaranteed tail calls, which WebAssembly has only
// with an extension that older phone browsers lack and that clang 14 miscompiles when a
// tail call passes a value from its caller's frame. The loop keeps one path everywhere: an
// inner sequence starts nested, as a called function would, and a chain of sequences that
// finish at once unwinds in the loop without deepening the stack.
thread_local coro::coroutine_handle<> t_handOver;

}  // namespace

Sequence::promise_type::~promise_type() {
    if (waitId != 0)
        if (auto* s = CurrentScheduler()) s->RemoveWait(waitId);
}

void ResumeSequence(coro::coroutine_handle<> h) {
    while (h) {
        h.resume();
        h = std::exchange(t_handOver, nullptr);
    }
}

void Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // Started and finished inside its await: the awaiting sequence simply goes on.
    if (p.startingInline) return;
    if (p.continuation) {
        t_handOver = p.continuation;
        return;
    }
    if (auto* s = CurrentScheduler()) s->RootFinished(p.rootId);
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    if (_h) _h.destroy();
}

bool Sequence::await_suspend(Handle parent) noexcept {
    auto& p = _h.promise();
    p.continuation = parent;
    p.rootId = parent.promise().rootId;
    // The inner sequence runs inline up to its first wait; finished by then, the outer one
    // goes straight on without suspending.
    p.startingInline = true;
    ResumeSequence(_h);
    p.startingInline = false;
    return !_h.done();
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    Engine::Current().scheduler().AddWait(h, Scheduler::WaitKind::GameSeconds, seconds);
}

void WaitRealSeconds::await_suspend(Sequence::Handle h) const {
    Engine::Current().scheduler().AddWait(h, Scheduler::WaitKind::RealSeconds, seconds);
}

void WaitFrame::await_suspend(Sequence::Handle h) const {
    Engine::Current().scheduler().AddWait(h, Scheduler::WaitKind::Frame, 0);
}

}  // namespace engine
