#pragma once
#include <cstdint>
#include <exception>

#include "engine/Coroutine.h"

namespace engine {

// A timed sequence: a coroutine that a component starts with StartSequence.
// Its first step runs inside the starting call; each later step runs in the frame's
// sequence step, on the first frame after its wait has elapsed. It ends when it
// returns, when it is stopped, or when its component is destroyed or disabled.
//
//   Sequence Co_Blink() { co_await WaitSeconds{0.5f}; ... }
//   StartSequence(Co_Blink());
//
// A sequence may also co_await another sequence; the inner one runs inline up to
// its first wait, and the outer one goes on when the inner one has finished.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        coro::coroutine_handle<> continuation;  // the sequence awaiting this one, if any
        uint64_t rootId = 0;                    // the started sequence this one runs under
        uint64_t waitId = 0;                    // the wait this one is suspended on, if any
        bool startingInline = false;            // inside the await that started it
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        ~promise_type();
    };

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : _h(o._h) { o._h = nullptr; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool Valid() const { return bool(_h); }
    bool Done() const { return !_h || _h.done(); }
    Handle RawHandle() const { return _h; }

    // Awaiting a sequence from another sequence.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    bool await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Sequence(Handle h) : _h(h) {}
    Handle _h;
};

// Waits a number of seconds on the game clock (stands still while its scale is 0).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits a number of seconds of real time, which keeps running when the game clock stops.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the next frame's sequence step.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes a suspended sequence, then each sequence that was awaiting one that finished on
// the way, in turn: how the scheduler resumes every sequence.
void ResumeSequence(coro::coroutine_handle<> h);

using SequenceId = uint64_t;
using CallId = uint64_t;

}  // namespace engine
