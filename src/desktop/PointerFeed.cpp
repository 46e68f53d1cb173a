/*
 * Converts mouse and finger positions, which SDL gives in different units, to the same y-up pixels
 * before handing them to one shared pointer. SetScale has to come first and again whenever the
 * window's size changes, since finger positions are multiplied by the screen size, which starts at
 * zero.
 */
#include "desktop/PointerFeed.h"

#include <SDL.h>

namespace engine::sdl {

void PointerFeed::SetScale(float sx, float sy, float screenWidth, float screenHeight) {
    _sx = sx;
    _sy = sy;
    _w = screenWidth;
    _h = screenHeight;
}

// At scale 2 on a screen 1920 pixels high, window point (100, 50) becomes (200, 1820).
Vec2 PointerFeed::FromWindow(float x, float y) const { return {x * _sx, _h - y * _sy}; }
// SDL gives fingers as fractions of the window, so ny 0.25 at that height becomes 1440.
Vec2 PointerFeed::FromFinger(float nx, float ny) const { return {nx * _w, (1 - ny) * _h}; }

void PointerFeed::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            _pointer.MouseDown(FromWindow(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            _pointer.MouseMove(FromWindow(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            _pointer.MouseUp(FromWindow(float(e.button.x), float(e.button.y)));
            break;
        case SDL_FINGERDOWN: _pointer.FingerDown(e.tfinger.fingerId, FromFinger(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERMOTION: _pointer.FingerMove(e.tfinger.fingerId, FromFinger(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERUP: _pointer.FingerUp(e.tfinger.fingerId, FromFinger(e.tfinger.x, e.tfinger.y)); break;
        case SDL_WINDOWEVENT:
            // The release may go to another window, so the press is ended here.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _pointer.LetGo();
            break;
        default: break;
    }
}

}  // namespace engine::sdl
