/*
 * Writes a message to standard error first and then, unless boxes are turned off, wraps it and
 * shows it in an SDL message box that blocks until it is closed.
 */
#include "desktop/PlayerNotice.h"

#include <SDL.h>

#include <cstdio>

namespace engine::sdl {

bool& PlayerNotice::BoxesShown() {
    static bool shown = true;
    return shown;
}

void PlayerNotice::SetBoxesShown(bool shown) {
    BoxesShown() = shown;
}

void PlayerNotice::Tell(Kind kind, const std::string& message) {
    std::fprintf(stderr, "lexideck: %s\n", message.c_str());
    ShowBox(kind, message);
}

void PlayerNotice::ShowBox(Kind kind, const std::string& message) {
    if (!BoxesShown()) return;
    const bool error = kind == Kind::Error;
    // Fails quietly when there is no desktop to show it on; stderr already has the line.
    SDL_ShowSimpleMessageBox(error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING,
                             error ? "Lexideck cannot start" : "Lexideck", WrapForBox(message).c_str(),
                             nullptr);
}

// Fills a line word by word and flushes it when the next word and its space would pass the width.
// At width 10, "one two three four" gives "one two" (adding "three" would make 13) and "three
// four", which is exactly 10 and stays together.
std::string PlayerNotice::WrapForBox(const std::string& message, size_t width) {
    std::string out, line;
    size_t start = 0;
    auto flush = [&] {
        if (!out.empty()) out += '\n';
        out += line;
        line.clear();
    };
    while (start <= message.size()) {
        size_t end = message.find(' ', start);
        if (end == std::string::npos) end = message.size();
        const std::string word = message.substr(start, end - start);
        if (!line.empty() && line.size() + 1 + word.size() > width) flush();
        line.append(line.empty() ? "" : " ").append(word);
        start = end + 1;
    }
    flush();
    return out;
}

}  // namespace engine::sdl
