/*
 * Turns SDL mouse and finger events into one stream of press, move and release for the engine's
 * input, in screen pixels with y pointing up. One pointer is followed at a time: while the left
 * button or a finger is held, other presses are ignored, and moves and releases count only from
 * the one that is held. SetScale has to run before events are handled and again when the window
 * size changes.
 */
#include "platform/sdl/PointerFeed.h"

#include <SDL.h>

#include "platform/Input.h"

namespace engine::sdl {

void PointerFeed::SetScale(float sx, float sy, float screenWidth, float screenHeight) {
    _sx = sx;
    _sy = sy;
    _w = screenWidth;
    _h = screenHeight;
}

// SDL counts y down from the top, so it is flipped: with scale 2 and a height of 1920, (100, 200)
// becomes (200, 1520).
Vec2 PointerFeed::FromWindow(float x, float y) const { return {x * _sx, _h - y * _sy}; }
// SDL gives finger positions as fractions of the window from 0 to 1, so they need the full size
// and not the scale.
Vec2 PointerFeed::FromFinger(float nx, float ny) const { return {nx * _w, (1 - ny) * _h}; }

void PointerFeed::Handle(const SDL_Event& e) {
    bool held = _mouseHeld || _fingerHeld;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || held) break;
            _mouseHeld = true;
            _last = FromWindow(float(e.button.x), float(e.button.y));
            _input.FeedPress(_last);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseHeld) break;
            _last = FromWindow(float(e.motion.x), float(e.motion.y));
            _input.FeedMove(_last);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseHeld) break;
            _mouseHeld = false;
            _last = FromWindow(float(e.button.x), float(e.button.y));
            _input.FeedRelease(_last);
            break;
        case SDL_FINGERDOWN:
            if (held) break;
            _fingerHeld = true;
            _finger = e.tfinger.fingerId;
            _last = FromFinger(e.tfinger.x, e.tfinger.y);
            _input.FeedPress(_last);
            break;
        case SDL_FINGERMOTION:
            if (!_fingerHeld || e.tfinger.fingerId != _finger) break;
            _last = FromFinger(e.tfinger.x, e.tfinger.y);
            _input.FeedMove(_last);
            break;
        case SDL_FINGERUP:
            if (!_fingerHeld || e.tfinger.fingerId != _finger) break;
            _fingerHeld = false;
            _last = FromFinger(e.tfinger.x, e.tfinger.y);
            _input.FeedRelease(_last);
            break;
        case SDL_WINDOWEVENT:
            // Losing the window mid-drag must not leave a card stuck to a pointer that is gone.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && held) {
                _mouseHeld = _fingerHeld = false;
                // This event carries no position, so the last known one is used. With both flags
                // cleared, a late button or finger release is ignored.
                _input.FeedRelease(_last);
            }
            break;
        default: break;
    }
}

}  // namespace engine::sdl
