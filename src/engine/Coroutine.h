#pragma once
// One place to include coroutines from: some toolchains we target still ship them
// only under <experimental/coroutine>; for those, engine/compat declares them in std.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include "engine/compat/StdCoroutine.h"
#endif

namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
