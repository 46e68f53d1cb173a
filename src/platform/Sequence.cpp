#include "platform/Sequence.h"

#include "platform/Engine.h"

namespace engine {

namespace {
Scheduler* CurrentScheduler() { return Engine::HasCurrent() ? &Engine::Current().scheduler() : nullptr; }
}  // namespace

Sequence::promise_type::~promise_type() {
    if (waitId != 0)
        if (auto* s = CurrentScheduler()) s->RemoveWait(waitId);
}

// Both hand-overs below are symmetric transfer: the handle returned is resumed as a tail
// call, so a long chain of sequences that finish at once does not deepen the stack. That
// needs guaranteed tail calls, which WebAssembly has only with its tail-call feature; the
// browser build turns it on rather than keep a second, nesting path that only it would run.
coro::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) return p.continuation;
    if (auto* s = CurrentScheduler()) s->RootFinished(p.rootId);
    return coro::noop_coroutine();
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

coro::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    _h.promise().continuation = parent;
    _h.promise().rootId = parent.promise().rootId;
    return _h;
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
