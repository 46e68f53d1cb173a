/*
 * Drives an engine with no window: each pointer call queues one raw event and then steps a frame,
 * so the next event always falls in a later frame.
 */
#include "engine/HeadlessRunner.h"

namespace engine {

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine.Frame(_dt, _dt);
}

void HeadlessRunner::RunSeconds(float seconds) {
    int frames = static_cast<int>(seconds / _dt + 0.5f);
    Step(frames < 1 ? 1 : frames);
}

void HeadlessRunner::Press(Vec2 p) {
    _engine.input().FeedPress(p);
    Step();
}

void HeadlessRunner::MoveTo(Vec2 p) {
    _engine.input().FeedMove(p);
    Step();
}

void HeadlessRunner::Release(Vec2 p) {
    _engine.input().FeedRelease(p);
    Step();
}

void HeadlessRunner::Tap(Vec2 p) {
    Press(p);
    Release(p);
}

void HeadlessRunner::Drag(Vec2 a, Vec2 b, int steps) {
    Press(a);
    // Counts from 1 because the press already stood at a; the last move lands on b.
    for (int i = 1; i <= steps; ++i) MoveTo(Lerp(a, b, static_cast<float>(i) / steps));
    Release(b);
}

}  // namespace engine
