#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/FrameSchedule.h"
#include "drawing/PresentGate.h"
#include "drawing/RestPace.h"
#include "desktop/KeptFrame.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class Engine;
}
namespace engine::draw {
class FrameDrawer;
}

namespace engine::sdl {

class SdlDrawListRenderer;

// The part of the window's loop that keeps an idle game cheap. While anything shows, the
// engine runs every frame at the same pace (its clocks and sequences are untouched); what
// is skipped is the costly part: a frame is put on screen only when it differs from the one showing, nothing
// is drawn while the window is hidden or minimised, and between frames the loop sleeps,
// waking for events, until the next frame is due. A frame that differs in small regions
// redraws only those over the frame kept from before. Once nothing visible changes, the
// loop sleeps until the game has something due, or with nothing due until any event comes
// (input, the window, an answer from the network), rather than a frame's length; on waking
// from a wait for something due it runs every frame it owes, so the game clock meets it.
class IdleFrames {
public:
    static constexpr double kActiveSeconds = draw::PresentGate::kActiveSeconds;  // after input, every change is shown at once

    IdleFrames(SDL_Window* window, SDL_Renderer* renderer, bool vsync);

    // A frame begins; sets the pace from the game's target rate.
    void BeginFrame(Engine& engine);
    // Window and input events: what they mean for the next frame shown.
    void Note(const SDL_Event& e);
    // Builds the frame's draw list and puts it on screen when that shows anything new.
    void Show(Engine& engine, draw::FrameDrawer& drawer, SdlDrawListRenderer& out, unsigned clearColour);
    // Sleeps until the frame is due, handing every event that arrives meanwhile on; at
    // rest, until the game has something due or an event comes.
    void WaitForNextFrame(Engine& engine, const std::function<void(const SDL_Event&)>& handle);
    // Whether the loop slept past its frame and the frames owed since have not run yet.
    bool Sleeping() const { return _sleeping; }
    // The most frames owed by the sleep just ended.
    int MostOwedFrames() const { return draw::RestPace::MostOwedFrames(_slept); }
    // The owed frames ran.
    void Woke() { _sleeping = false; }

    // A mouse, finger or key event.
    static bool IsInput(const SDL_Event& e);

    int64_t FramesPresented() const { return _presented; }

private:
    double Now() const;
    bool Hidden() const;
    bool PlayerActive(Engine& engine) const;
    // Writes the counts to standard error when a signal asked for them; whether it did.
    bool ReportIfAsked() const;
    // How often a measured loop with nothing due looks whether a report was asked for (a
    // signal does not end a wait for events).
    static constexpr int kReportCheckMilliseconds = 1000;

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    bool _vsync;
    int _refreshRate;
    FrameSchedule _schedule;
    draw::PresentGate _gate;
    draw::RestPace _pace;
    bool _sleeping = false;
    draw::RestPace::Next _slept{0, draw::RestPace::Wake::Display};
    KeptFrame _kept;
    double _ticksPerSecond;
    double _lastInput = -1e9;
    double _lastPresent = -1e9;
    int64_t _presented = 0;
    bool _measured;           // LEXIDECK_IDLE_REPORT set: reports are asked for by signal
    int64_t _runs = 0;        // turns of the loop, each running the frames it owes
    int64_t _wakes[4] = {};   // the wakes asked for, by RestPace::Wake
};

}  // namespace engine::sdl
