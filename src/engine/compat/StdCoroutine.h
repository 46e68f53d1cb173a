// std::coroutine_handle and friends for standard libraries that ship coroutines only under
// <experimental/coroutine> (libc++ 13, as in Debian's emscripten). Clang 14 looks the
// coroutine types up in namespace std and warns when it falls back to std::experimental;
// a using-alias in std does not satisfy it, so the types are declared here, in std.
// Include it only through engine/Coroutine.h, which uses it when <coroutine> is missing.
//
// Derived from libc++'s <experimental/coroutine>, part of the LLVM Project, under the
// Apache License v2.0 with LLVM Exceptions. See https://llvm.org/LICENSE.txt for license
// information. SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine::compat {
// A coroutine's promise type is its return type's promise_type, when it has one.
template <class Ret, class = void>
struct CoroutineTraitsBase {};

template <class Ret>
struct CoroutineTraitsBase<Ret, std::void_t<typename Ret::promise_type>> {
    using promise_type = typename Ret::promise_type;
};
}  // namespace engine::compat

namespace std {

template <class Ret, class... Args>
struct coroutine_traits : engine::compat::CoroutineTraitsBase<Ret> {};

template <class Promise = void>
class coroutine_handle;

template <>
class coroutine_handle<void> {
public:
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    coroutine_handle& operator=(nullptr_t) noexcept {
        _frame = nullptr;
        return *this;
    }
    constexpr void* address() const noexcept { return _frame; }
    static constexpr coroutine_handle from_address(void* frame) noexcept {
        coroutine_handle h;
        h._frame = frame;
        return h;
    }
    constexpr explicit operator bool() const noexcept { return _frame != nullptr; }
    bool done() const { return __builtin_coro_done(_frame); }
    void operator()() const { resume(); }
    void resume() const { __builtin_coro_resume(_frame); }
    void destroy() const { __builtin_coro_destroy(_frame); }

protected:
    void* _frame = nullptr;
};

inline bool operator==(coroutine_handle<> a, coroutine_handle<> b) noexcept { return a.address() == b.address(); }
inline bool operator<(coroutine_handle<> a, coroutine_handle<> b) noexcept {
    return less<void*>()(a.address(), b.address());
}

template <class Promise>
class coroutine_handle : public coroutine_handle<> {
public:
    using coroutine_handle<>::coroutine_handle;
    coroutine_handle& operator=(nullptr_t) noexcept {
        _frame = nullptr;
        return *this;
    }
    static constexpr coroutine_handle from_address(void* frame) noexcept {
        coroutine_handle h;
        h._frame = frame;
        return h;
    }
    static coroutine_handle from_promise(Promise& promise) noexcept {
        coroutine_handle h;
        h._frame = __builtin_coro_promise(addressof(const_cast<remove_cv_t<Promise>&>(promise)), alignof(Promise), true);
        return h;
    }
    Promise& promise() const {
        return *static_cast<Promise*>(__builtin_coro_promise(_frame, alignof(Promise), false));
    }
};

struct noop_coroutine_promise {};

template <>
class coroutine_handle<noop_coroutine_promise> : public coroutine_handle<> {
public:
    noop_coroutine_promise& promise() const {
        return *static_cast<noop_coroutine_promise*>(
            __builtin_coro_promise(_frame, alignof(noop_coroutine_promise), false));
    }
    constexpr explicit operator bool() const noexcept { return true; }
    constexpr bool done() const noexcept { return false; }
    void operator()() const noexcept {}
    void resume() const noexcept {}
    void destroy() const noexcept {}

private:
    friend coroutine_handle noop_coroutine() noexcept;
    coroutine_handle() noexcept { _frame = __builtin_coro_noop(); }
};

using noop_coroutine_handle = coroutine_handle<noop_coroutine_promise>;

inline noop_coroutine_handle noop_coroutine() noexcept { return noop_coroutine_handle(); }

struct suspend_never {
    constexpr bool await_ready() const noexcept { return true; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};

struct suspend_always {
    constexpr bool await_ready() const noexcept { return false; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};

template <class Promise>
struct hash<coroutine_handle<Promise>> {
    size_t operator()(const coroutine_handle<Promise>& h) const noexcept { return hash<void*>()(h.address()); }
};

}  // namespace std
