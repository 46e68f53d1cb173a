#include "engine/Services.h"

namespace engine {

namespace {

// A number in [0, range) from the generator's 32-bit output, by multiplying into 64 bits and
// rejecting the few low products that would favour some results (Lemire's method). The
// standard distributions map outputs differently from one C++ library to the next, so the
// same seed would deal other letters in another build; this mapping is ours, and is the
// one GCC's library uses, so seeds kept from earlier builds still play as they did.
uint32_t Below(std::mt19937& gen, uint32_t range) {
    uint64_t product = uint64_t(static_cast<uint32_t>(gen())) * range;
    auto low = static_cast<uint32_t>(product);
    if (low < range) {
        const uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = uint64_t(static_cast<uint32_t>(gen())) * range;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

}  // namespace

int RandomSource::Range(int a, int b) {
    if (a >= b) return a;
    const auto span = static_cast<uint32_t>(int64_t(b) - int64_t(a));  // at most 2^32 - 1
    return static_cast<int>(int64_t(a) + Below(_gen, span));
}

float RandomSource::Range(float a, float b) {
    if (a >= b) return a;
    // Both ends included: draw on a fine integer grid over [a, b].
    constexpr uint32_t kSteps = 1u << 24;
    const uint32_t k = Below(_gen, kSteps + 1);
    const float t = static_cast<float>(k) / static_cast<float>(kSteps);
    return a + (b - a) * t;
}

float RandomSource::Value() { return Range(0.0f, 1.0f); }

uint32_t RandomSource::DrawSeed() { return static_cast<uint32_t>(_gen()); }

std::unique_ptr<RandomSource> RandomSource::StreamFromSeed(uint32_t seed) {
    return std::make_unique<RandomSource>(seed);
}

}  // namespace engine
