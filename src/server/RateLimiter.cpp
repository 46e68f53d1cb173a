/*
 * Refills a key's bucket only when that key asks, from the time since its last call, and every
 * 4096 calls erases the buckets that would be full by now.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace {
constexpr size_t kSweepEvery = 4096;
}

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(_mutex);
    if (++_allowsSinceSweep >= kSweepEvery) ForgetFullBuckets(now);
    auto [at, fresh] = _buckets.try_emplace(key, Bucket{_burst, now});
    Bucket& b = at->second;
    if (!fresh) {
        const double seconds = std::chrono::duration<double>(now - b.at).count();
        // At 120 a minute, half a second adds one token; a `now` before b.at adds none.
        b.tokens = std::min(_burst, b.tokens + std::max(0.0, seconds) * _perSecond);
        b.at = now;
    }
    if (b.tokens < 1.0) return false;
    b.tokens -= 1.0;
    return true;
}

void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
    _allowsSinceSweep = 0;
    for (auto it = _buckets.begin(); it != _buckets.end();) {
        const double seconds = std::chrono::duration<double>(now - it->second.at).count();
        if (it->second.tokens + seconds * _perSecond >= _burst)
            it = _buckets.erase(it);
        else
            ++it;
    }
}
