#pragma once
#include <cstdint>

namespace engine {

// The clocks of one run. Frame time comes from the front end; game time is frame time
// times the scale, so scale 0 stops every game-clock wait while real time runs on.
struct Clock {
    float timeScale = 1.0f;
    float deltaTime = 0;          // game seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;              // game seconds since start
    double realTime = 0;          // real seconds since start
    int64_t frameCount = 0;
    int targetFrameRate = -1;       // -1: the front end's own pace
    float fixedInterval = 0.02f;    // the fixed update interval, a setting the front end honours
};

}  // namespace engine
