#include "desktop/IdleFrames.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/Engine.h"
#include "drawing/FrameDrawer.h"
#include "desktop/SdlDrawListRenderer.h"

namespace engine::sdl {

namespace {

// Set from a signal: the count of frames put on screen so far goes to standard error, for
// measuring how often an idle game still draws.
volatile std::sig_atomic_t g_reportAsked = 0;
void AskForReport(int) { g_reportAsked = 1; }

int DisplayRefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool IsInputEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP: return true;
        default: return false;
    }
}

// Window events after which the screen may no longer hold the last frame.
bool LosesScreen(const SDL_Event& e) {
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
        default: return false;
    }
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

IdleFrames::IdleFrames(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
    : _window(window),
      _renderer(renderer),
      _vsync(vsync),
      _refreshRate(DisplayRefreshRate(window)),
      _kept(renderer, IsSoftware(renderer)),
      _ticksPerSecond(double(SDL_GetPerformanceFrequency())),
      _measured(std::getenv("LEXIDECK_IDLE_REPORT") != nullptr) {
#ifdef SIGUSR1
    std::signal(SIGUSR1, AskForReport);
#endif
}

double IdleFrames::Now() const { return double(SDL_GetPerformanceCounter()) / _ticksPerSecond; }

void IdleFrames::BeginFrame(Engine& engine) {
    ++_runs;
    // The game's own rate when it sets one; else the display's when presenting waits for it,
    // else sixty.
    int target = engine.clock().targetFrameRate;
    int rate = target > 0 ? target : (_vsync && _refreshRate > 0 ? _refreshRate : 60);
    _schedule.SetRate(rate);
    _schedule.Begin(Now());
    ReportIfAsked();
}

void IdleFrames::Note(const SDL_Event& e) {
    if (IsInputEvent(e)) _lastInput = Now();
    if (LosesScreen(e)) _gate.Forget();
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) _kept.Forget();
}

bool IdleFrames::Hidden() const {
    Uint32 flags = SDL_GetWindowFlags(_window);
    return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

bool IdleFrames::PlayerActive(Engine& engine) const {
    return engine.input().IsPointerHeld() || Now() - _lastInput < kActiveSeconds;
}

void IdleFrames::Show(Engine& engine, draw::FrameDrawer& drawer, SdlDrawListRenderer& out, unsigned clearColour) {
    if (Hidden()) {
        _gate.Forget();  // shown again, the window gets a whole frame
        return;
    }
    const draw::DrawList& list = drawer.Build(engine);
    const draw::PresentGate::Change change = _gate.Compare(list);
    _pace.Noted(_gate, list, change, Now() - _lastPresent, Now());
    if (!draw::PresentGate::ShouldPresent(change, PlayerActive(engine), Now() - _lastPresent)) return;
    _kept.Draw(out, list, Color::FromHex(clearColour), _gate.ChangedRegions(list));
    SDL_RenderPresent(_renderer);
    _gate.Presented(list);
    _lastPresent = Now();
    ++_presented;
}

void IdleFrames::WaitForNextFrame(Engine& engine, const std::function<void(const SDL_Event&)>& handle) {
    const double now = Now();
    const draw::RestPace::Next rest =
        _pace.NextFrame(PlayerActive(engine), engine.scheduler().SecondsUntilDue(engine.clock()), now);
    ++_wakes[size_t(rest.why)];
    // A game at its own slow rate keeps it; a rest only ever lengthens the wait.
    const bool forever = rest.why == draw::RestPace::Wake::Never;
    const double deadline = forever ? 0 : std::max(_schedule.Deadline(), now + rest.seconds);
    _sleeping = forever || deadline > _schedule.Deadline();
    _slept = rest;
    if (forever) {
        // Nothing is due: only an event (input, the window) wakes the game. A loop that is
        // measured looks for a report asked for once a second, without running the game.
        SDL_Event e;
        if (!_measured) {
            if (SDL_WaitEvent(&e)) handle(e);
            return;
        }
        while (!SDL_WaitEventTimeout(&e, kReportCheckMilliseconds))
            if (ReportIfAsked()) return;
        handle(e);
        return;
    }
    const bool resting = _sleeping;
    for (;;) {
        int ms = FrameSchedule::SleepMilliseconds(Now(), deadline);
        if (ms <= 0) return;
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, ms)) continue;
        handle(e);
        if (resting) return;  // anything that comes ends a rest
    }
}

bool IdleFrames::IsInput(const SDL_Event& e) { return IsInputEvent(e); }

bool IdleFrames::ReportIfAsked() const {
    if (!g_reportAsked) return false;
    g_reportAsked = 0;
    std::fprintf(stderr, "lexideck: frames presented: %lld, game runs: %lld (display %lld, idle rate %lld, due %lld, never %lld)\n",
                 static_cast<long long>(_presented), static_cast<long long>(_runs),
                 static_cast<long long>(_wakes[0]), static_cast<long long>(_wakes[1]),
                 static_cast<long long>(_wakes[2]), static_cast<long long>(_wakes[3]));
    return true;
}

}  // namespace engine::sdl
