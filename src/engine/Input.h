#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Object;

// What a pointer event tells its receiver. Positions in screen pixels, y up.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // for drags: movement since the previous drag event
    Object* target = nullptr;  // the object whose receiver gets the event
};

// Components that want pointer events implement these; an event goes to the topmost
// raycast target under the pointer and bubbles up to the nearest ancestor with a receiver.
class PointerDownReceiver {
public:
    virtual ~PointerDownReceiver() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class PointerUpReceiver {
public:
    virtual ~PointerUpReceiver() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
// A tap: pressed and lifted over the same receiver, with no drag and no second finger in
// between. It takes effect at the lift, so a finger that slides off before it lifts, or a
// pinch, taps nothing.
class TapReceiver {
public:
    virtual ~TapReceiver() = default;
    virtual void OnTapped(const PointerEvent& e) = 0;
};
class DragReceiver {
public:
    virtual ~DragReceiver() = default;
    virtual void OnDragStarted(const PointerEvent&) {}
    virtual void OnDragged(const PointerEvent& e) = 0;
    virtual void OnDragEnded(const PointerEvent&) {}
    // The engine let go of the drag before its release: the receiver stopped taking
    // pointer events (see CanvasGroup). No further event of this gesture follows.
    virtual void OnDragCancelled() {}
    // A new press came while this drag was still held: the drag must be settled now,
    // before the press is delivered. The usual end follows at once.
    virtual void OnDragInterrupted(const PointerEvent&) {}
};

// The keys the game listens to; the front end maps its own codes onto these.
enum class Key {
    Escape, Enter, Space, Tab, Up, Down, Left, Right,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8,
    D, J, U, F11,
};
// The digit key 1 to 8.
constexpr Key DigitKey(int n) { return static_cast<Key>(static_cast<int>(Key::Digit1) + n - 1); }

struct KeyPress {
    Key key;
    bool shift = false;
    bool alt = false;
};

// The primary pointer: mouse or first finger. The front end feeds raw events; the
// engine turns them into pointer events at the input step of the next frame.
class Input {
public:
    static constexpr float kDragThreshold = 10.0f;  // screen pixels before a press becomes a drag

    void FeedPress(Vec2 screenPos) { _queue.push_back({Raw::Press, screenPos}); }
    void FeedMove(Vec2 screenPos) { _queue.push_back({Raw::Move, screenPos}); }
    void FeedRelease(Vec2 screenPos) { _queue.push_back({Raw::Release, screenPos}); }
    // The gesture in hand is no longer a tap (a second finger landed, the player went away
    // mid-press): neither a button nor a tap target fires at its release. A drag goes on.
    void FeedCancelTap() { _queue.push_back({Raw::CancelTap, {}}); }
    void FeedKey(Key key, bool shift = false, bool alt = false) { _keyQueue.push_back({key, shift, alt}); }
    // A printable character (a letter in either case, a digit, a sign, a space) or a
    // backspace ('\b') typed, in the order typed, for text the player enters; fed besides
    // the key itself when the key is one the game also listens to.
    static constexpr char kBackspace = '\b';
    void FeedTypedCharacter(char c) { _typedQueue.push_back(c); }
    // The window gained or lost the player's attention (another window, a minimised one).
    void FeedFocus(bool focused) { _focusQueue.push_back(focused); }

    // Keys pressed this frame that the engine's own focus and buttons left alone.
    bool WasKeyPressed(Key key) const;
    bool WasKeyPressedWithAlt(Key key) const;
    const std::vector<KeyPress>& KeysThisFrame() const { return _keys; }
    const std::string& TypedThisFrame() const { return _typed; }
    bool HasFocus() const { return _focused; }
    bool LostFocusThisFrame() const { return _lostFocusThisFrame; }

    bool IsPointerHeld() const { return _held; }
    bool WasPointerReleasedThisFrame() const { return _releasedThisFrame; }
    bool WasPointerPressedThisFrame() const { return _pressedThisFrame; }
    Vec2 PointerPosition() const { return _position; }
    // Game seconds since the player last pressed, moved, let go or typed (0 while the
    // pointer is held): what a loop that only invites the player reads to know it may rest.
    float SecondsWithoutInput() const { return _quietSeconds; }

private:
    friend class Engine;
    enum class Raw { Press, Move, Release, CancelTap };
    struct RawEvent {
        Raw kind;
        Vec2 pos;
    };
    std::vector<RawEvent> _queue;
    std::vector<KeyPress> _keyQueue;
    std::vector<KeyPress> _keys;
    std::string _typedQueue;
    std::string _typed;
    std::vector<bool> _focusQueue;
    bool _focused = true;
    bool _lostFocusThisFrame = false;
    bool _held = false;
    bool _releasedThisFrame = false;
    bool _pressedThisFrame = false;
    float _quietSeconds = 0;
    Vec2 _position;
};

}  // namespace engine
