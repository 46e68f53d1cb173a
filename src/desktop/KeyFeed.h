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
    void FeedTypedSigns(const char* text);

    Input& _input;
    // Whether the window has had the player's attention yet. Before it has, the window is
    // only being set up: hidden and shown again as the renderer makes it anew, taken in by
    // a window manager. A level resumed at start is in play by then, and such a hide is not
    // the player leaving it, so it pauses nothing.
    bool _hadFocus = false;
};

}  // namespace engine::sdl
