#pragma once
#include "engine/Engine.h"

namespace engine {

// Steps an engine with a fixed frame time and injects pointer events, with no window.
class HeadlessRunner {
public:
    explicit HeadlessRunner(Engine& engine, float frameSeconds = 1.0f / 60.0f) : _engine(engine), _dt(frameSeconds) {}

    void Step(int frames = 1);
    // Steps until at least this much real time has passed.
    void RunSeconds(float seconds);
    // Steps until the predicate holds, at most maxSeconds; returns whether it held.
    template <class Pred>
    bool RunUntil(Pred pred, float maxSeconds = 30.0f) {
        int frames = static_cast<int>(maxSeconds / _dt) + 1;
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }

    // Pointer, in screen pixels (y up). Each call is followed by one frame.
    void Press(Vec2 p);
    void MoveTo(Vec2 p);
    void Release(Vec2 p);
    void Tap(Vec2 p);
    // Press at a, move to b in a few steps, release at b.
    void Drag(Vec2 a, Vec2 b, int steps = 6);

    float FrameSeconds() const { return _dt; }

private:
    Engine& _engine;
    float _dt;
};

}  // namespace engine
