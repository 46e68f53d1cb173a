#pragma once

union SDL_Event;

namespace engine {
class Input;
}

namespace engine::sdl {

// Turns SDL's key presses and window focus changes into the engine's keys and focus.
// Held keys that repeat count again, so holding an arrow walks over the buttons.
class KeyFeed {
public:
    explicit KeyFeed(Input& input) : _input(input) {}
    void Handle(const SDL_Event& e);

private:
    Input& _input;
};

}  // namespace engine::sdl
