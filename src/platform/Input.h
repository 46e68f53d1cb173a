#pragma once
#include <vector>

#include "platform/Math.h"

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

// The primary pointer: mouse or first finger. The front end feeds raw events; the
// engine turns them into pointer events at the input step of the next frame.
class Input {
public:
    static constexpr float kDragThreshold = 10.0f;  // screen pixels before a press becomes a drag

    void FeedPress(Vec2 screenPos) { _queue.push_back({Raw::Press, screenPos}); }
    void FeedMove(Vec2 screenPos) { _queue.push_back({Raw::Move, screenPos}); }
    void FeedRelease(Vec2 screenPos) { _queue.push_back({Raw::Release, screenPos}); }

    bool IsPointerHeld() const { return _held; }
    bool WasPointerReleasedThisFrame() const { return _releasedThisFrame; }
    bool WasPointerPressedThisFrame() const { return _pressedThisFrame; }
    Vec2 PointerPosition() const { return _position; }

private:
    friend class Engine;
    enum class Raw { Press, Move, Release };
    struct RawEvent {
        Raw kind;
        Vec2 pos;
    };
    std::vector<RawEvent> _queue;
    bool _held = false;
    bool _releasedThisFrame = false;
    bool _pressedThisFrame = false;
    Vec2 _position;
};

}  // namespace engine
