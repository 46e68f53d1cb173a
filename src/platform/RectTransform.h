#pragma once
#include <array>

#include "platform/Math.h"

namespace engine {

class Object;

// The rectangle every object has. World units are screen pixels, origin bottom left, y up.
// Anchored positions and size deltas are in the parent's units (canvas units under a canvas).
class RectTransform {
public:
    explicit RectTransform(Object& owner) : _owner(&owner) {}
    RectTransform(const RectTransform&) = default;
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

private:
    Object* _owner;
};

}  // namespace engine
