#pragma once
#include <array>
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class Object;

// The rectangle every object has. World units are screen pixels, origin bottom left, y up.
// Anchored positions and size deltas are in the parent's units (canvas units under a canvas).
class RectTransform {
public:
    explicit RectTransform(Object& owner) : _owner(&owner) {}
    RectTransform(const RectTransform& o);  // a copy works its placement out afresh
    RectTransform& operator=(const RectTransform& o);  // copies the values, keeps the owner

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    Vec3 localEulerAngles{0, 0, 0};  // only z turns a rectangle on screen

    Object& object() const { return *_owner; }

    // Width and height in the rectangle's own units.
    Vec2 Size() const;
    // Where the pivot sits in the parent's space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);
    Affine2 LocalToWorld() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    Vec3 LossyScale() const;
    // Bottom left, top left, top right, bottom right, in world units.
    std::array<Vec2, 4> WorldCorners() const;
    // The highest and lowest world y of the corners.
    float WorldTop() const;
    float WorldBottom() const;
    bool ContainsWorldPoint(Vec2 p) const;
    // The rectangle in its own space: x, y of the bottom-left corner, then width and height.
    struct Box {
        float x, y, w, h;
    };
    Box LocalBox() const;
    void SetSizeWithCurrentAnchors(Vec2 size);

    // Works placements out afresh at every use instead of keeping them (on this thread):
    // the reference kept placements are timed against.
    static void SetKeepPlacements(bool keep);

    // While one is open nothing may move, so a placement checked once inside it is not
    // checked again: for walks that only read (building the draw list, finding what the
    // pointer is over), which would otherwise check each chain of parents at every object.
    class StillScope {
    public:
        StillScope();
        ~StillScope();
        StillScope(const StillScope&) = delete;
        StillScope& operator=(const StillScope&) = delete;

    private:
        bool _outermost;
    };

private:
    // Size and world placement are worked out from the rectangle's own fields and its
    // parent's placement (the screen for a root), and kept until one of those differs:
    // the fields are plain, set anywhere, so each use compares them with what the kept
    // placement was made from, up the chain of parents, rather than being told.
    struct Inputs {
        float values[16];  // the fields, then the screen for a root; the last is spare, so no padding
        const RectTransform* parent;
        uint64_t parentStamp;
    };
    struct Placement {
        Vec2 size;
        Vec2 localPosition;
        Affine2 toWorld;
    };
    Inputs CurrentInputs() const;
    const Placement& Placed() const;
    static const Affine2& ParentToWorld(const RectTransform* parent);

    Object* _owner;
    mutable Inputs _inputs{};
    mutable Placement _placed{};
    mutable uint64_t _stamp = 0;  // unique to each working out; none yet while 0
    mutable uint64_t _checkedIn = 0;  // the still scope the placement was last checked in
};

}  // namespace engine
