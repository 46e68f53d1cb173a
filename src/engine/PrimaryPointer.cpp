#include "engine/PrimaryPointer.h"

#include "engine/Input.h"

namespace engine {

bool PrimaryPointer::MouseDown(Vec2 at) {
    if (Held()) return false;
    _mouseHeld = true;
    _input.FeedPress(_last = at);
    return true;
}

bool PrimaryPointer::MouseMove(Vec2 at) {
    if (!_mouseHeld) return false;
    _input.FeedMove(_last = at);
    return true;
}

bool PrimaryPointer::MouseUp(Vec2 at) {
    if (!_mouseHeld) return false;
    _mouseHeld = false;
    _input.FeedRelease(_last = at);
    return true;
}

bool PrimaryPointer::FingerDown(int64_t finger, Vec2 at) {
    if (_fingerHeld && finger != _finger) {
        // A pinch, or a palm: whatever the first finger was about to tap is called off.
        _input.FeedCancelTap();
        return true;
    }
    if (Held()) return false;
    _fingerHeld = true;
    _finger = finger;
    _input.FeedPress(_last = at);
    return true;
}

bool PrimaryPointer::FingerMove(int64_t finger, Vec2 at) {
    if (!_fingerHeld || finger != _finger) return false;
    _input.FeedMove(_last = at);
    return true;
}

bool PrimaryPointer::FingerUp(int64_t finger, Vec2 at) {
    if (!_fingerHeld || finger != _finger) return false;
    _fingerHeld = false;
    _input.FeedRelease(_last = at);
    return true;
}

bool PrimaryPointer::LetGo() {
    if (!Held()) return false;
    _mouseHeld = _fingerHeld = false;
    // Nobody lifted a finger over anything: the release settles a drag and taps nothing.
    _input.FeedCancelTap();
    _input.FeedRelease(_last);
    return true;
}

}  // namespace engine
