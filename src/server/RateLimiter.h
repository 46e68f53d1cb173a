#pragma once
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

// A token bucket per key (an address, an install id): `perMinute` requests a minute on
// average, up to `burst` at once. Kept in this process's memory: each server behind a load
// balancer limits on its own, which bounds a client at the servers' number times the rate.
// Keys idle for long enough to refill are forgotten, so the table stays small.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;
    RateLimiter(double perMinute, double burst) : _perSecond(perMinute / 60.0), _burst(burst) {}

    // Whether one more request of this key may go through now (and counts it if so).
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point at;
    };
    void ForgetFullBuckets(Clock::time_point now);

    double _perSecond;
    double _burst;
    std::mutex _mutex;
    std::unordered_map<std::string, Bucket> _buckets;
    size_t _allowsSinceSweep = 0;
};
