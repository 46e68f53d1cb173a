#include "browser/BrowserLoop.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "drawing/FrameDrawer.h"
#include "browser/BrowserPage.h"
#include "browser/WebGlRenderer.h"

// A page may go fullscreen only from a player's gesture. The game asks in the frame after
// the setting's tap, while that tap still counts as one, so it is tried at once; where the
// browser says no, the request waits for the next touch, click or key. Leaving needs no gesture.
EM_JS(void, lexideck_page_fullscreen, (int on), {
    const root = document.documentElement;
    if (!on) {
        if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
        return;
    }
    if (!root.requestFullscreen || document.fullscreenElement) return;
    const kinds = ['pointerup', 'touchend', 'keyup'];
    const enter = () => {
        for (const kind of kinds) window.removeEventListener(kind, enter, true);
        root.requestFullscreen().catch(() => {});
    };
    const later = () => { for (const kind of kinds) window.addEventListener(kind, enter, true); };
    const activation = navigator.userActivation;
    if (activation && !activation.isActive) later();
    else root.requestFullscreen().catch(later);
});

// The safe area's insets in CSS pixels (left, right, top, bottom), as the page's probe
// element measures them.
EM_JS(void, lexideck_page_safe_insets, (double* out), {
    const probe = document.getElementById('safe-area');
    const style = probe ? getComputedStyle(probe) : null;
    const sides = ['paddingLeft', 'paddingRight', 'paddingTop', 'paddingBottom'];
    for (let i = 0; i < 4; i++) HEAPF64[(out >> 3) + i] = style ? (parseFloat(style[sides[i]]) || 0) : 0;
});

namespace engine::web {

namespace {

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

std::optional<Key> KeyOf(const char* key) {
    struct Named {
        const char* name;
        Key key;
    };
    static constexpr Named kNamed[] = {
        {"Escape", Key::Escape}, {"GoBack", Key::Escape}, {"Enter", Key::Enter},  {" ", Key::Space},
        {"Tab", Key::Tab},       {"ArrowUp", Key::Up},    {"ArrowDown", Key::Down}, {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right}, {"d", Key::D},        {"D", Key::D},          {"j", Key::J},
        {"J", Key::J},           {"u", Key::U},           {"U", Key::U},
    };
    for (const Named& n : kNamed)
        if (std::strcmp(key, n.name) == 0) return n.key;
    if (key[0] >= '1' && key[0] <= '8' && key[1] == '\0') return DigitKey(key[0] - '0');
    return std::nullopt;
}

bool PageHidden() {
    EmscriptenVisibilityChangeEvent v;
    return emscripten_get_visibility_status(&v) == EMSCRIPTEN_RESULT_SUCCESS && v.hidden;
}

}  // namespace

BrowserLoop::BrowserLoop(Engine& engine, draw::FrameDrawer& drawer)
    : _engine(engine), _drawer(drawer), _pointer(engine.input()) {}

BrowserLoop::~BrowserLoop() {
    StopAsking();
    emscripten_html5_remove_all_event_listeners();
    _out.reset();
    if (_context) emscripten_webgl_destroy_context(_context);
}

double BrowserLoop::Now() { return emscripten_get_now() / 1000.0; }

bool BrowserLoop::Start(std::string& why) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;  // the page never shows through
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;  // the draw list's edges are soft in its pictures already
    attributes.preserveDrawingBuffer = false;
    _context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (_context <= 0) {
        why = "this browser cannot draw the game: WebGL 2 is not available";
        return false;
    }
    emscripten_webgl_make_context_current(_context);
    _out = std::make_unique<WebGlRenderer>(_drawer.Textures());
    if (!_out->Ready()) {
        why = "this browser cannot draw the game: its WebGL 2 shaders do not build";
        return false;
    }
    // At start-up rather than in the frame that first shows each picture. Each goes to the
    // context when first drawn: a phone's graphics process takes a second or more for them
    // all, and the first frame waits on what it was given.
    _drawer.PreparePictures(_engine.services().log.get());
    FitCanvas();
    _engine.RefreshLayout();

    emscripten_set_mousedown_callback(kCanvas, this, true, &BrowserLoop::OnMouse);
    emscripten_set_mousemove_callback(kWindow, this, true, &BrowserLoop::OnMouse);
    emscripten_set_mouseup_callback(kWindow, this, true, &BrowserLoop::OnMouse);
    emscripten_set_touchstart_callback(kCanvas, this, true, &BrowserLoop::OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, true, &BrowserLoop::OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, true, &BrowserLoop::OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, true, &BrowserLoop::OnTouch);
    emscripten_set_keydown_callback(kWindow, this, true, &BrowserLoop::OnKey);
    emscripten_set_blur_callback(kWindow, this, true, &BrowserLoop::OnFocus);
    emscripten_set_focus_callback(kWindow, this, true, &BrowserLoop::OnFocus);
    emscripten_set_visibilitychange_callback(this, true, &BrowserLoop::OnVisibility);
    emscripten_set_webglcontextlost_callback(kCanvas, this, true, &BrowserLoop::OnContext);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, true, &BrowserLoop::OnContext);
    emscripten_set_resize_callback(kWindow, this, false, &BrowserLoop::OnResize);

    _lastFrame = Now();
    _hidden = PageHidden();
    // Animation frames pace the loop; it returns to the browser between them. Until a frame
    // has been compared the pace asks for every display frame: nothing is on the canvas yet.
    AskForNextFrame();
    return true;
}

void BrowserLoop::Tick(void* self) { static_cast<BrowserLoop*>(self)->Frame(); }

void BrowserLoop::AskForNextFrame() {
    if (_hidden) return;
    const double now = Now();
    const draw::RestPace::Next next =
        _pace.NextFrame(PlayerActive(now), _engine.scheduler().SecondsUntilDue(_engine.clock()), now);
    BrowserPage::WakeAsked(int(next.why));
    _slept = next;
    _sleeping = next.seconds > 0;
    if (next.why == draw::RestPace::Wake::Never) {
        // Nothing is due: the page calls into the game again only for input, a resize, a
        // change of visibility or of the context, or an answer from the network.
    } else if (_sleeping) {
        _timer = emscripten_set_timeout([](void* self) { Tick(self); }, next.seconds * 1000.0, this);
    } else {
        _animationFrame = emscripten_request_animation_frame(
            [](double, void* self) -> EM_BOOL {
                Tick(self);
                return false;
            },
            this);
    }
}

void BrowserLoop::StopAsking() {
    if (_timer) emscripten_clear_timeout(_timer);
    if (_animationFrame) emscripten_cancel_animation_frame(_animationFrame);
    _timer = _animationFrame = 0;
}

void BrowserLoop::Awaken() {
    if (!_sleeping || _hidden) return;
    StopAsking();
    _sleeping = false;
    _animationFrame = emscripten_request_animation_frame(
        [](double, void* self) -> EM_BOOL {
            Tick(self);
            return false;
        },
        this);
}

void BrowserLoop::CatchUpBeforeInput() {
    if (_sleeping && !_hidden) RunOwedFrames(Now());
}

bool BrowserLoop::PlayerActive(double now) const {
    return _engine.input().IsPointerHeld() || now - _lastInput < draw::PresentGate::kActiveSeconds;
}

void BrowserLoop::RunOwedFrames(double now) {
    // A sleep owes all its frames, so the game counts the same frames asleep as awake.
    const double real = now - _lastFrame;
    _lastFrame = now;
    const FixedStep::Due due = _sleeping ? _steps.Take(real, draw::RestPace::MostOwedFrames(_slept)) : _steps.Take(real);
    for (int i = 0; i < due.frames; ++i) _engine.Frame(_steps.Seconds(), due.realEach);
}

void BrowserLoop::Frame() {
    _timer = _animationFrame = 0;
    if (_hidden) return;
    const double now = Now();
    // At the game's own rate when it sets one below the display's: animation frames that
    // come before the next frame is due (less a quarter period, for their jitter) pass.
    const int target = _engine.clock().targetFrameRate;
    if (target > 0 && !_sleeping) {
        _schedule.SetRate(target);
        if (_scheduled && now < _schedule.Deadline() - _schedule.Period() / 4) {
            AskForNextFrame();
            return;
        }
        _schedule.Begin(now);
        _scheduled = true;
    } else {
        _scheduled = false;
    }
    FitCanvas();
    RunOwedFrames(now);
    // The game's fullscreen setting, followed when it changes (a player who leaves
    // fullscreen through the browser is not pulled back in).
    if (_engine.IsFullscreen() != _fullscreen) {
        _fullscreen = _engine.IsFullscreen();
        lexideck_page_fullscreen(_fullscreen);
    }
    Show(now);
    BrowserPage::GameRan();
    AskForNextFrame();
}

// The canvas fills the page; its drawing buffer has one pixel per device pixel, and the
// engine's screen is that buffer. Checked every frame, so a resize or a turned phone shows
// at the next frame whichever event (if any) the browser sends.
void BrowserLoop::FitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, int(std::lround(cssWidth * ratio)));
    const int height = std::max(1, int(std::lround(cssHeight * ratio)));
    _scale = cssWidth > 0 ? width / cssWidth : ratio;
    double insets[4] = {0, 0, 0, 0};
    lexideck_page_safe_insets(insets);
    _engine.SetSafeInsets({float(insets[0] * _scale), float(insets[1] * _scale), float(insets[2] * _scale),
                           float(insets[3] * _scale)});
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    emscripten_set_canvas_element_size(kCanvas, width, height);
    _engine.SetScreenSize(float(width), float(height));
    _gate.Forget();  // a resized canvas is cleared
}

void BrowserLoop::Show(double now) {
    if (PageHidden() || _contextLost) {
        _gate.Forget();  // shown again, the page gets a whole frame
        return;
    }
    const draw::DrawList& list = _drawer.Build(_engine);
    // Nothing to show yet (the start-up scene, before the scene it opens is built): the page
    // keeps saying it is starting, and what comes after the first frame waits for a real one.
    if (_drawn == 0 && list.vertices.empty()) return;
    const draw::PresentGate::Change change = _gate.Compare(list);
    _pace.Noted(_gate, list, change, now - _lastPresent, now);
    if (!draw::PresentGate::ShouldPresent(change, PlayerActive(now), now - _lastPresent)) return;
    _out->Render(list, Color::FromHex(draw::kClearColor));
    _gate.Presented(list);
    _lastPresent = now;
    ++_drawn;
    BrowserPage::FrameDrawn();
    if (_drawn == 1 && afterFirstFrame) afterFirstFrame();
}

// --- The pointer: the canvas sits at the page's top left, so client and canvas agree ---
Vec2 BrowserLoop::ToScreen(double clientX, double clientY) const {
    return {float(clientX * _scale), float(_height - clientY * _scale)};
}

int BrowserLoop::OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto& loop = *static_cast<BrowserLoop*>(self);
    if (loop._contextLost) return true;  // the player sees nothing to tap
    loop.CatchUpBeforeInput();
    const Vec2 at = loop.ToScreen(double(e->clientX), double(e->clientY));
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN: return e->button == 0 && loop.Noted(loop._pointer.MouseDown(at));
        case EMSCRIPTEN_EVENT_MOUSEMOVE: return loop.Noted(loop._pointer.MouseMove(at));
        case EMSCRIPTEN_EVENT_MOUSEUP: return e->button == 0 && loop.Noted(loop._pointer.MouseUp(at));
        default: return false;
    }
}

// Handled touches are not passed on, so the browser neither scrolls, zooms nor makes up
// mouse events from them.
int BrowserLoop::OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto& loop = *static_cast<BrowserLoop*>(self);
    loop.CatchUpBeforeInput();
    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        loop.Noted(loop._pointer.LetGo());
        return true;
    }
    if (loop._contextLost) return true;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const Vec2 at = loop.ToScreen(double(t.clientX), double(t.clientY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
            loop.Noted(loop._pointer.FingerDown(t.identifier, at));
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            loop.Noted(loop._pointer.FingerMove(t.identifier, at));
        else
            loop.Noted(loop._pointer.FingerUp(t.identifier, at));
    }
    return true;
}
// --- end of the pointer ---

int BrowserLoop::OnKey(int, const EmscriptenKeyboardEvent* e, void* self) {
    auto& loop = *static_cast<BrowserLoop*>(self);
    auto key = KeyOf(e->key);
    if (e->ctrlKey || e->metaKey) return false;  // the browser's own shortcuts stay its own
    const bool backspace = std::strcmp(e->key, "Backspace") == 0;
    const char c = backspace ? Input::kBackspace : e->key[0];
    // Any one printable character: a name's letters, an address's digits, dots and colons.
    const bool typed = !e->altKey && (backspace || (e->key[1] == '\0' && c >= ' ' && c <= '~'));
    if (!key && !typed) return false;
    // With the picture gone a key would act on a screen the player cannot see, as a tap
    // would; the game's keys are still kept from the browser.
    if (loop._contextLost) return true;
    loop.CatchUpBeforeInput();
    if (typed) loop._engine.input().FeedTypedCharacter(c);
    if (key) loop._engine.input().FeedKey(*key, e->shiftKey, e->altKey);
    return loop.Noted(true);
}

int BrowserLoop::OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
    auto& loop = *static_cast<BrowserLoop*>(self);
    loop.CatchUpBeforeInput();
    const bool focused = type == EMSCRIPTEN_EVENT_FOCUS;
    if (!focused) loop.Noted(loop._pointer.LetGo());
    loop._engine.input().FeedFocus(focused);
    return false;
}

// Hidden, the page stops the loop altogether; shown again, it goes on from where it was,
// the time away not played (as after any long stall).
int BrowserLoop::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    auto& loop = *static_cast<BrowserLoop*>(self);
    if (bool(e->hidden) == loop._hidden) return false;
    loop.CatchUpBeforeInput();
    loop._gate.Forget();
    if (e->hidden) {
        loop.Noted(loop._pointer.LetGo());
        loop._engine.input().FeedFocus(false);
        loop.StopAsking();
        loop._hidden = true;
        return false;
    }
    loop._hidden = false;
    loop._sleeping = false;
    loop._lastFrame = Now();
    loop._pace.Noted(draw::PresentGate::Change::Fast, loop._lastFrame);  // the canvas is drawn afresh
    loop.AskForNextFrame();
    return false;
}

// A resized or turned page is fitted at the next frame; a loop at rest is woken for it.
int BrowserLoop::OnResize(int, const EmscriptenUiEvent*, void* self) {
    auto& loop = *static_cast<BrowserLoop*>(self);
    loop._pace.Noted(draw::PresentGate::Change::Fast, Now());
    loop.Awaken();
    return false;
}

// An answer from the network is handed to the game at its next frame.
void BrowserLoop::Wake() {
    CatchUpBeforeInput();
    Awaken();
}

// A lost context takes its textures with it: drawing waits, and once it is back everything
// is made and uploaded again.
int BrowserLoop::OnContext(int type, const void*, void* self) {
    auto& loop = *static_cast<BrowserLoop*>(self);
    if (type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST) {
        // Nothing is on the screen to tap: a press in hand taps nothing, and no tap comes
        // until the picture is back.
        loop._contextLost = true;
        loop._pointer.LetGo();
        return true;
    }
    emscripten_webgl_make_context_current(loop._context);
    loop._out->Abandon();
    loop._out = std::make_unique<WebGlRenderer>(loop._drawer.Textures());
    loop._out->UploadAll();
    loop._contextLost = false;
    loop._gate.Forget();
    loop._pace.Noted(draw::PresentGate::Change::Fast, Now());
    loop.Awaken();
    return true;
}

}  // namespace engine::web
