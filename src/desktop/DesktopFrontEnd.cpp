#include "desktop/DesktopFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/Engine.h"
#include "engine/FixedStep.h"
#include "drawing/FrameDrawer.h"
#include "drawing/RestPace.h"
#include "desktop/IdleFrames.h"
#include "desktop/PlayerNotice.h"
#include "desktop/KeyFeed.h"
#include "desktop/PointerFeed.h"
#include "desktop/SdlDrawListRenderer.h"

namespace engine::sdl {

namespace {

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

bool HasVsync(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

// SDL's drivers that draw nowhere a person can see.
bool IsInvisibleDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool DriverAskedFor(const char* driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && driver && std::strstr(asked, driver) != nullptr;
}

void SetWindowIcon(SDL_Window* window, const std::string& pngPath) {
    if (pngPath.empty()) return;
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(pngPath.c_str(), &w, &h, &channels, 4);
    if (!pixels) return;  // the game runs the same with the desktop's default icon
    if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    stbi_image_free(pixels);
}

// The smallest window, in the desktop's units: below it the smallest texts of the game
// (40 canvas units on a 1080 x 1920 frame) would fall under about 13 pixels.
constexpr int kMinimumWidth = 360;
constexpr int kMinimumHeight = 640;

// The window follows what the game asks for: fullscreen on or off, and quitting.
void FollowWindowRequests(Engine& engine, SDL_Window* window, bool& running) {
    const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (engine.IsFullscreen() != fullscreen)
        SDL_SetWindowFullscreen(window, engine.IsFullscreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (engine.IsQuitRequested()) running = false;
}

}  // namespace

void SetWindowClass(const std::string& windowClass) {
    // SDL 2.26 reads these from the environment (not as hints) when the video starts;
    // one the user set already is left as it is.
    setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
}

bool OpenDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        PlayerNotice::Error(std::string("cannot start the display: ") + SDL_GetError() +
                            " (to draw without one, use --screenshot FILE)");
        return false;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); IsInvisibleDriver(driver) && !DriverAskedFor(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        PlayerNotice::Error("no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is usable); "
                            "to draw without one, use --screenshot FILE");
        return false;
    }
    return true;
}

int RunWindow(Engine& engine, draw::FrameDrawer& drawer, const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as finger events only
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!OpenDisplay()) return 1;
    // On a desktop shorter than the window, shrink it to fit, keeping its shape.
    int width = options.width, height = options.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h) {
        width = std::max(kMinimumWidth, width * usable.h / height);
        height = std::max(kMinimumHeight, usable.h);
    }
    Window w;
    w.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w.window) SDL_SetWindowMinimumSize(w.window, kMinimumWidth, kMinimumHeight);
    if (!w.window) {
        PlayerNotice::Error(std::string("cannot open the window: ") + SDL_GetError());
        return 1;
    }
    SetWindowIcon(w.window, options.iconPath);
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) {
        PlayerNotice::Error(std::string("cannot draw in the window: ") + SDL_GetError());
        return 1;
    }
    bool vsync = HasVsync(w.renderer);
    // At start-up rather than in the frame that first shows each picture (the first level
    // frame would pay for all of its pictures at once).
    drawer.PreparePictures(engine.services().log.get());
    SdlDrawListRenderer out(w.renderer, drawer.Textures(), SDL_GetWindowPixelFormat(w.window));
    out.UploadAll();
    PointerFeed pointer(engine.input());
    KeyFeed keys(engine.input());

    auto updateScreenSize = [&] {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(w.renderer, &pw, &ph);
        SDL_GetWindowSize(w.window, &ww, &wh);
        engine.SetScreenSize(float(pw), float(ph));
        pointer.SetScale(ww > 0 ? float(pw) / ww : 1.0f, wh > 0 ? float(ph) / wh : 1.0f, float(pw), float(ph));
    };
    updateScreenSize();
    engine.RefreshLayout();

    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    IdleFrames frames(w.window, w.renderer, vsync);
    FixedStep steps;  // the game clock in whole frames, so a recorded level plays back exactly
    // The frames owed since the last ran: all of a rest's, a few of a stall's.
    auto runOwedFrames = [&] {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double real = double(now - last) / ticksPerSecond;
        last = now;
        const FixedStep::Due due = frames.Sleeping() ? steps.Take(real, frames.MostOwedFrames()) : steps.Take(real);
        frames.Woke();
        for (int i = 0; i < due.frames; ++i) engine.Frame(steps.Seconds(), due.realEach);
    };
    bool running = true;
    auto handle = [&](const SDL_Event& e) {
        // Input that ends a rest lands on the frame it would have without the rest.
        if (frames.Sleeping() && IdleFrames::IsInput(e)) runOwedFrames();
        if (e.type == SDL_QUIT) running = false;
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) updateScreenSize();
        pointer.Handle(e);
        keys.Handle(e);
        frames.Note(e);
    };
    while (running) {
        frames.BeginFrame(engine);
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (!running) break;
        updateScreenSize();
        runOwedFrames();
        FollowWindowRequests(engine, w.window, running);
        frames.Show(engine, drawer, out, draw::kClearColor);
        frames.WaitForNextFrame(engine, handle);
    }
    return 0;
}

int RunScreenshot(Engine& engine, draw::FrameDrawer& drawer, int width, int height, double seconds,
                  const std::string& pngPath) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "lexideck: cannot make a %dx%d picture: %s\n", width, height, SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        std::fprintf(stderr, "lexideck: cannot start the software renderer: %s\n", SDL_GetError());
        SDL_FreeSurface(surface);
        return 1;
    }
    int code = 0;
    {
        SdlDrawListRenderer out(renderer, drawer.Textures(), surface->format->format);
        engine.SetScreenSize(float(width), float(height));
        engine.RefreshLayout();
        const float step = 1.0f / 60.0f;
        long frames = std::lround(seconds * 60.0);
        for (long i = 0; i < frames; ++i) engine.Frame(step, step);
        // Drawn twice: the first time prepares the pictures at their drawn size, as the
        // first frames in a window do.
        for (int pass = 0; pass < 2; ++pass) out.Render(drawer.Build(engine), Color::FromHex(draw::kClearColor));
        SDL_RenderFlush(renderer);
        // A quick compression: the file is a little larger, written several times faster.
        stbi_write_png_compression_level = 1;
        if (!stbi_write_png(pngPath.c_str(), width, height, 4, surface->pixels, surface->pitch)) {
            std::fprintf(stderr, "lexideck: cannot write the screenshot %s\n", pngPath.c_str());
            code = 1;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return code;
}

}  // namespace engine::sdl
