/*
 * Hands text to SDL's clipboard, turning its zero for success into true.
 */
#include "desktop/SdlClipboard.h"

#include <SDL.h>

namespace engine::sdl {

bool SdlClipboard::SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace engine::sdl
