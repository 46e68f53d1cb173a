/*
 * Runs the game in an SDL window, or renders a single PNG without opening one. Each turn of the
 * RunWindow loop passes SDL events through the pointer and key feeds, advances the engine, draws
 * the built list, presents it and sleeps if a frame rate has to be held. RunScreenshot advances
 * the engine by a fixed step instead, so game time does not depend on the machine's speed. Both
 * set the screen size and refresh the layout before the first frame, and return 0 on success or 1
 * on failure.
 */
#include "platform/sdl/DesktopFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <stb/stb_image_write.h>

#include "platform/Engine.h"
#include "platform/draw/FrameDrawer.h"
#include "platform/sdl/KeyFeed.h"
#include "platform/sdl/PointerFeed.h"
#include "platform/sdl/SdlDrawListRenderer.h"

namespace engine::sdl {

namespace {

constexpr float kLongestFrame = 0.1f;  // a stall (window dragged, machine busy) counts as this much

// Owns both handles, so the early returns in RunWindow need no cleanup of their own. The renderer
// goes first because it belongs to the window.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// A failed query counts as no vsync, and the loop then paces itself by sleeping.
bool HasVsync(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

// Frames per second to hold by sleeping: the game's target, or 60 when nothing else paces us.
int PacingRate(Engine& engine, bool vsync) {
    // A target set by the game wins even with vsync on; a result of 0 tells the caller not to
    // sleep.
    int target = engine.clock().targetFrameRate;
    if (target > 0) return target;
    return vsync ? 0 : 60;
}

// The smallest window, in the desktop's units: below it the smallest texts of the game
// (40 canvas units on a 1080 x 1920 frame) would fall under about 13 pixels.
constexpr int kMinimumWidth = 360;
constexpr int kMinimumHeight = 640;

// The window follows what the game asks for: fullscreen on or off, and quitting.
void FollowWindowRequests(Engine& engine, SDL_Window* window, bool& running) {
    // SDL_WINDOW_FULLSCREEN_DESKTOP is made of several bits, one of them shared with plain
    // fullscreen, so the whole mask is compared and not just tested for nonzero.
    const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (engine.IsFullscreen() != fullscreen)
        SDL_SetWindowFullscreen(window, engine.IsFullscreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (engine.IsQuitRequested()) running = false;
}

}  // namespace

int RunWindow(Engine& engine, draw::FrameDrawer& drawer, const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as finger events only
    // Mouse input must not come back as finger events either, or one click would arrive as both
    // kinds.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "lexideck: cannot start the display: %s\n", SDL_GetError());
        return 1;
    }
    // On a desktop shorter than the window, shrink it to fit, keeping its shape.
    int width = options.width, height = options.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h) {
        // The width is worked out first, while height still holds the old value: 1080 x 1920 with
        // 1040 usable units becomes 585 x 1040.
        width = std::max(kMinimumWidth, width * usable.h / height);
        height = std::max(kMinimumHeight, usable.h);
    }
    Window w;
    w.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w.window) SDL_SetWindowMinimumSize(w.window, kMinimumWidth, kMinimumHeight);
    if (!w.window) {
        std::fprintf(stderr, "lexideck: cannot open the window: %s\n", SDL_GetError());
        return 1;
    }
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the game still runs on SDL's software one, for which
    // SdlDrawListRenderer cuts up large triangles.
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) {
        std::fprintf(stderr, "lexideck: cannot draw in the window: %s\n", SDL_GetError());
        return 1;
    }
    bool vsync = HasVsync(w.renderer);
    // Declared after w, so it is destroyed first and frees its textures while the SDL renderer
    // still exists.
    SdlDrawListRenderer out(w.renderer, drawer.Textures());
    PointerFeed pointer(engine.input());
    KeyFeed keys(engine.input());

    // The engine works in output pixels but SDL reports the mouse in window units, and the two
    // differ on high-density displays: 540 units over 1080 pixels gives a scale of 2. A window
    // size of zero falls back to a scale of 1.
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
    bool running = true;
    while (running) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        float real = float(double(frameStart - last) / ticksPerSecond);
        last = frameStart;

        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) updateScreenSize();
            pointer.Handle(e);
            keys.Handle(e);
        }
        if (!running) break;
        // Repeated each frame, so a change in output size that came without a size event still
        // reaches the engine before it advances.
        updateScreenSize();
        // Only the first value is capped: after a stall of 2 seconds the engine gets 0.1 and 2.0.
        engine.Frame(std::min(real, kLongestFrame), real);
        FollowWindowRequests(engine, w.window, running);
        out.Render(drawer.Build(engine), Color::FromHex(kClearColor));
        SDL_RenderPresent(w.renderer);

        // The time spent includes the present call, so any wait for vsync is already deducted. At
        // 60 per second a frame that took 5 ms leaves 11.67 ms, and the cast sleeps 11.
        if (int rate = PacingRate(engine, vsync); rate > 0) {
            double spent = double(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
            double left = 1.0 / rate - spent;
            if (left > 0.001) SDL_Delay(Uint32(left * 1000));
        }
    }
    return 0;
}

int RunScreenshot(Engine& engine, draw::FrameDrawer& drawer, int width, int height, double seconds,
                  const std::string& pngPath) {
    // RGBA32 means the bytes lie in the order R, G, B, A on any platform, which is the layout
    // stbi_write_png expects for four channels.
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
        // The inner block ends this object's life before SDL_DestroyRenderer below, because its
        // destructor frees textures of that renderer.
        SdlDrawListRenderer out(renderer, drawer.Textures());
        engine.SetScreenSize(float(width), float(height));
        engine.RefreshLayout();
        const float step = 1.0f / 60.0f;
        // 2.5 seconds make 150 frames; 0 makes none, and the picture shows the state right after
        // the layout refresh.
        long frames = std::lround(seconds * 60.0);
        for (long i = 0; i < frames; ++i) engine.Frame(step, step);
        out.Render(drawer.Build(engine), Color::FromHex(kClearColor));
        // SDL may queue drawing commands, so they are flushed before the surface's pixels are
        // read.
        SDL_RenderFlush(renderer);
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
