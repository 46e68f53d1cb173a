#pragma once
#include <string>

namespace engine::sdl {

// Tells the player something they must know before (or instead of) playing: the line goes to
// standard error, and, when a desktop is there to show it, into a native message box too, so
// that a player who started the game from a launcher sees it. Without a desktop (or with
// boxes turned off for a run that only draws a picture) stderr is all there is.
class PlayerNotice {
public:
    enum class Kind { Error, Warning };

    static void SetBoxesShown(bool shown);
    static void Tell(Kind kind, const std::string& message);
    static void Error(const std::string& message) { Tell(Kind::Error, message); }
    static void Warning(const std::string& message) { Tell(Kind::Warning, message); }
    // The box alone, for a message the log has already written to standard error.
    static void ShowBox(Kind kind, const std::string& message);

    // Breaks the message at spaces into lines of at most width characters (longer words stay
    // whole): a box without a window manager shows each line as it is given.
    static std::string WrapForBox(const std::string& message, size_t width = 64);

private:
    static bool& BoxesShown();
};

}  // namespace engine::sdl
