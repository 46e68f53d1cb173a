/*
 * Sorts SDL events into named keys, typed characters and focus for the engine. One press can give
 * both a key and a character, as D does. Characters come by two routes, key presses and SDL's text
 * input, and each route leaves out what the other feeds, so nothing is typed twice.
 */
#include "desktop/KeyFeed.h"

#include <SDL.h>

#include <optional>

#include "engine/Input.h"

namespace engine::sdl {

namespace {

std::optional<Key> FromSdl(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_d: return Key::D;
        case SDLK_j: return Key::J;
        case SDLK_u: return Key::U;
        case SDLK_F11: return Key::F11;
        default: break;
    }
    // These codes run in a row, so the distance from 1 gives the digit: keypad 3 lies 2 past
    // keypad 1, and 2 + 1 is 3. Nine and zero get no key.
    if (code >= SDLK_1 && code <= SDLK_8) return DigitKey(static_cast<int>(code - SDLK_1) + 1);
    if (code >= SDLK_KP_1 && code <= SDLK_KP_8) return DigitKey(static_cast<int>(code - SDLK_KP_1) + 1);
    return std::nullopt;
}

}  // namespace

// Letters and the space come with their key presses (Handle), as the game's keys do; the rest of
// what a line takes (digits, dots, colons, slashes, for an address) is known only once the
// keyboard's layout has made it a character.
void KeyFeed::FeedTypedSigns(const char* text) {
    for (const char* c = text; *c; ++c) {
        const bool letterOrSpace = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || *c == ' ';
        // The bytes of a multi-byte UTF-8 character fail this range whether char is signed or not,
        // so only printable ASCII passes.
        if (*c > ' ' && *c <= '~' && !letterOrSpace) _input.FeedTypedCharacter(*c);
    }
}

void KeyFeed::Handle(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN) {
        const SDL_Keycode code = e.key.keysym.sym;
        // With Ctrl, Alt or GUI held the press types nothing, but its key is still fed below.
        // Letter keycodes ignore Shift, so letters are typed in lower case.
        const bool plain = (e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0;
        if (plain && ((code >= SDLK_a && code <= SDLK_z) || code == SDLK_SPACE))
            _input.FeedTypedCharacter(static_cast<char>(code));
        if (plain && code == SDLK_BACKSPACE) _input.FeedTypedCharacter(Input::kBackspace);
        if (auto key = FromSdl(e.key.keysym.sym))
            _input.FeedKey(*key, (e.key.keysym.mod & KMOD_SHIFT) != 0, (e.key.keysym.mod & KMOD_ALT) != 0);
        return;
    }
    if (e.type == SDL_TEXTINPUT) {
        FeedTypedSigns(e.text.text);
        return;
    }
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (_hadFocus) _input.FeedFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Not set back on a loss, so every later loss is passed on.
            _hadFocus = true;
            _input.FeedFocus(true);
            break;
        default: break;
    }
}

}  // namespace engine::sdl
