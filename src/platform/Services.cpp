#include "platform/Services.h"

namespace engine {

int RandomSource::Range(int a, int b) {
    if (a >= b) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(_gen);
}

float RandomSource::Range(float a, float b) {
    if (a >= b) return a;
    // Both ends included: draw on a fine integer grid over [a, b].
    constexpr uint32_t kSteps = 1u << 24;
    uint32_t k = std::uniform_int_distribution<uint32_t>(0, kSteps)(_gen);
    float t = static_cast<float>(k) / static_cast<float>(kSteps);
    return a + (b - a) * t;
}

float RandomSource::Value() { return Range(0.0f, 1.0f); }

std::unique_ptr<RandomSource> RandomSource::NewStream() { return std::make_unique<RandomSource>(_gen()); }

}  // namespace engine
