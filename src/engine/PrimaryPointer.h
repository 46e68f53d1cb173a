#pragma once
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class Input;

// The engine's one pointer made from a mouse and a touch screen, for a front end to feed:
// the mouse's left button, or the first finger down until it lifts. While one holds the
// pointer the other is ignored, and so are further fingers, but for one thing: a second
// finger landing calls off the first one's tap. Positions are screen pixels with y up;
// each call says whether it reached the engine.
class PrimaryPointer {
public:
    explicit PrimaryPointer(Input& input) : _input(input) {}

    bool MouseDown(Vec2 at);
    bool MouseMove(Vec2 at);
    bool MouseUp(Vec2 at);
    bool FingerDown(int64_t finger, Vec2 at);
    bool FingerMove(int64_t finger, Vec2 at);
    bool FingerUp(int64_t finger, Vec2 at);
    // The player is gone mid-press (focus lost, page hidden, touch cancelled): a card must
    // not stay stuck to a pointer that is gone, so it is released where it was last.
    bool LetGo();

    bool Held() const { return _mouseHeld || _fingerHeld; }

private:
    Input& _input;
    bool _mouseHeld = false;
    bool _fingerHeld = false;
    int64_t _finger = 0;
    Vec2 _last;
};

}  // namespace engine
