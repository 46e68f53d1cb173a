#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/FixedStep.h"
#include "engine/FrameSchedule.h"
#include "engine/Math.h"
#include "engine/PrimaryPointer.h"
#include "drawing/PresentGate.h"
#include "drawing/RestPace.h"

struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenFocusEvent;
struct EmscriptenVisibilityChangeEvent;
struct EmscriptenUiEvent;

namespace engine {
class Engine;
}
namespace engine::draw {
class FrameDrawer;
}

namespace engine::web {

class WebGlRenderer;

// The game's loop in the page: one engine frame per animation frame (or at the game's own
// rate when it sets one), on a canvas drawn at the device's pixel ratio. The mouse and the
// first finger on the screen are the engine's one pointer, in canvas pixels with y up; it
// is let go when the page loses focus or is hidden, or the browser cancels the touch.
// A frame is drawn only when it shows something new (as on the desktop, through the
// present gate), and nothing while the page is hidden. Once nothing visible changes the
// loop stops asking for animation frames and sleeps on a timer until the game has something
// due, or with nothing due asks for nothing at all (input, a resize, a change of visibility
// or of the context, an answer from the network wake it at once); while the page is hidden
// it does not run at all.
class BrowserLoop {
public:
    static constexpr const char* kCanvas = "#canvas";

    BrowserLoop(Engine& engine, draw::FrameDrawer& drawer);
    ~BrowserLoop();
    BrowserLoop(const BrowserLoop&) = delete;
    BrowserLoop& operator=(const BrowserLoop&) = delete;

    // Makes the WebGL 2 context and starts the loop; false with `why` when there is none.
    bool Start(std::string& why);
    // Called once, after the first frame is on the canvas.
    std::function<void()> afterFirstFrame;
    // Something outside the loop has news for the game (an answer from the network): a
    // loop at rest runs again at the next animation frame.
    void Wake();

private:
    static void Tick(void* self);
    void Frame();
    // Asks for the next frame: the next animation frame, or a timer once the game rests.
    void AskForNextFrame();
    // Runs the game's frames owed since the last one (all of a sleep's, a few of a stall's).
    void RunOwedFrames(double now);
    // Input or a shown page: every frame slept through runs before the input is fed, so it
    // lands on the frame it would have without the sleep, and the loop is at the display's pace again.
    void CatchUpBeforeInput();
    void Awaken();
    void StopAsking();
    bool PlayerActive(double now) const;
    void FitCanvas();
    void Show(double now);
    Vec2 ToScreen(double clientX, double clientY) const;
    // Input that reached the game: for a while, every change it makes is shown at once.
    bool Noted(bool fed) {
        if (fed) {
            _lastInput = Now();
            Awaken();
        }
        return fed;
    }
    static double Now();

    static int OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static int OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static int OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static int OnFocus(int type, const EmscriptenFocusEvent* e, void* self);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static int OnContext(int type, const void* e, void* self);
    static int OnResize(int type, const EmscriptenUiEvent* e, void* self);

    Engine& _engine;
    draw::FrameDrawer& _drawer;
    std::unique_ptr<WebGlRenderer> _out;
    intptr_t _context = 0;
    bool _contextLost = false;
    bool _fullscreen = false;  // as last asked of the page
    int _width = 0, _height = 0;   // the canvas in pixels
    double _scale = 1;             // pixels per CSS pixel
    PrimaryPointer _pointer;
    FrameSchedule _schedule;
    FixedStep _steps;  // the game clock in whole frames, so a recorded level plays back exactly
    bool _scheduled = false;
    draw::PresentGate _gate;
    draw::RestPace _pace;
    bool _sleeping = false;  // on a timer (or nothing) rather than animation frames
    draw::RestPace::Next _slept{0, draw::RestPace::Wake::Display};
    bool _hidden = false;
    long _timer = 0, _animationFrame = 0;
    double _lastFrame = 0, _lastInput = -1e9, _lastPresent = -1e9;
    int64_t _drawn = 0;
};

}  // namespace engine::web
