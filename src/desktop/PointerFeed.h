#pragma once
#include "engine/Math.h"
#include "engine/PrimaryPointer.h"

union SDL_Event;

namespace engine {
class Input;
}

namespace engine::sdl {

// Turns SDL's mouse and finger events into the engine's one primary pointer, in screen
// pixels with y up. The first finger down is the pointer until it lifts; other fingers
// are ignored, as are mouse events SDL makes up from touches.
class PointerFeed {
public:
    explicit PointerFeed(Input& input) : _pointer(input) {}
    // Window units to pixels, and the screen size in pixels.
    void SetScale(float sx, float sy, float screenWidth, float screenHeight);
    void Handle(const SDL_Event& e);

private:
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromFinger(float nx, float ny) const;

    PrimaryPointer _pointer;
    float _sx = 1, _sy = 1, _w = 0, _h = 0;
};

}  // namespace engine::sdl
