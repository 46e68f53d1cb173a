#pragma once
#include <string>

namespace engine {
class Engine;
}
namespace engine::draw {
class FrameDrawer;
}

namespace engine::sdl {

struct WindowOptions {
    int width = 540, height = 960;  // in the desktop's units; high-DPI screens get more pixels
    std::string title = "Lexideck";
    std::string iconPath;  // a PNG for the window's icon; none when empty or unreadable
};

// Names the window's class (X11's WM_CLASS, Wayland's app id) so that docks and launchers
// match the window to the desktop entry whose StartupWMClass says the same. Before
// OpenDisplay: SDL reads it when the video starts.
void SetWindowClass(const std::string& windowClass);

// Starts SDL's video. With no display a person can see (SDL would fall back to an off-screen
// window nobody sees) it tells the player and returns false, unless SDL_VIDEODRIVER asks for
// such a driver by name. The program calls it before opening anything, to stop early.
bool OpenDisplay();

// Opens the window and runs frames until it is closed. Returns the exit code; 1 when there
// is no display (see OpenDisplay) or no window can be made.
int RunWindow(Engine& engine, draw::FrameDrawer& drawer, const WindowOptions& options);

// Runs the given seconds of game time at 60 frames a second with no window, drawing with
// SDL's software renderer, and writes the last frame as a PNG. Returns the exit code.
int RunScreenshot(Engine& engine, draw::FrameDrawer& drawer, int width, int height, double seconds,
                  const std::string& pngPath);

}  // namespace engine::sdl
