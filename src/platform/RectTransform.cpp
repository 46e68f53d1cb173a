/*
 * Works out a rectangle's place and size from its anchors, pivot and offsets, relative to its
 * parent. Nothing is cached: each query climbs through the parents to the root, so a change to an
 * ancestor shows at once. Size gives LocalBox, and LocalToWorld chains the positions, rotations
 * and scales; corners and hit tests build on these two.
 */
#include "platform/RectTransform.h"

#include <algorithm>
#include <limits>

#include "platform/Engine.h"
#include "platform/Object.h"

namespace engine {

// Copies the layout values and leaves _owner alone, so the target stays tied to its own object.
RectTransform& RectTransform::operator=(const RectTransform& o) {
    anchorMin = o.anchorMin;
    anchorMax = o.anchorMax;
    pivot = o.pivot;
    anchoredPosition = o.anchoredPosition;
    sizeDelta = o.sizeDelta;
    localScale = o.localScale;
    localEulerAngles = o.localEulerAngles;
    return *this;
}

namespace {
// The parent's rectangle in the parent's own space; the screen for a root.
RectTransform::Box ParentBox(const Object& o) {
    if (const Object* p = o.Parent()) return p->rect().LocalBox();
    // With no engine running, a root is laid out on a 1080 by 1920 screen.
    Vec2 screen = Engine::HasCurrent() ? Engine::Current().ScreenSize() : Vec2{1080, 1920};
    return {0, 0, screen.x, screen.y};
}
Affine2 ParentToWorld(const Object& o) {
    if (const Object* p = o.Parent()) return p->rect().LocalToWorld();
    return {};
}
}  // namespace

Vec2 RectTransform::Size() const {
    auto pb = ParentBox(*_owner);
    // Anchors at 0 and 1 in a parent 200 wide with a sizeDelta of -20 give 180; when both anchors
    // coincide, sizeDelta is the size itself.
    return {(anchorMax.x - anchorMin.x) * pb.w + sizeDelta.x, (anchorMax.y - anchorMin.y) * pb.h + sizeDelta.y};
}

RectTransform::Box RectTransform::LocalBox() const {
    Vec2 s = Size();
    // The pivot is the origin of local space: a width of 100 with pivot 0.5 runs from -50 to 50.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

namespace {
// The point in the parent's space that anchoredPosition is measured from. With the parent's box at
// -50 and 100 wide, anchors 0.25 and 0.75 lie at -25 and 25, and pivot 0.5 picks 0 between them.
Vec2 AnchorReference(const RectTransform& r, const RectTransform::Box& pb) {
    Vec2 lo{pb.x + r.anchorMin.x * pb.w, pb.y + r.anchorMin.y * pb.h};
    Vec2 hi{pb.x + r.anchorMax.x * pb.w, pb.y + r.anchorMax.y * pb.h};
    return {Lerp(lo.x, hi.x, r.pivot.x), Lerp(lo.y, hi.y, r.pivot.y)};
}
}  // namespace

Vec2 RectTransform::LocalPosition() const { return AnchorReference(*this, ParentBox(*_owner)) + anchoredPosition; }

void RectTransform::SetLocalPosition(Vec2 p) { anchoredPosition = p - AnchorReference(*this, ParentBox(*_owner)); }

Affine2 RectTransform::LocalToWorld() const {
    // The parent's transform stands on the left, so a point goes through this rectangle's own
    // transform first.
    return ParentToWorld(*_owner) *
           Affine2::TRS(LocalPosition(), localEulerAngles.z, {localScale.x, localScale.y});
}

Vec3 RectTransform::WorldPosition() const {
    // LocalPosition is already in the parent's space, so the parent's transform is applied, not
    // this one's.
    Vec2 p = ParentToWorld(*_owner).Apply(LocalPosition());
    return {p.x, p.y, 0};
}

void RectTransform::SetWorldPosition(Vec3 p) {
    Vec2 local = ParentToWorld(*_owner).Inverse().Apply(p.xy());
    SetLocalPosition(local);
}

Vec3 RectTransform::LossyScale() const {
    Vec3 s = localScale;
    // Multiplies the scales axis by axis and ignores rotation, so under a rotated, unevenly scaled
    // parent it is not the true world scale.
    for (const Object* o = _owner->Parent(); o; o = o->Parent()) {
        s.x *= o->rect().localScale.x;
        s.y *= o->rect().localScale.y;
        s.z *= o->rect().localScale.z;
    }
    return s;
}

float RectTransform::WorldTop() const {
    // The lowest float, since min() for a float is the smallest positive value.
    float top = -std::numeric_limits<float>::max();
    // Rotation or a negative scale can make any corner the highest, so all four are compared.
    for (Vec2 c : WorldCorners()) top = std::max(top, c.y);
    return top;
}

float RectTransform::WorldBottom() const {
    float bottom = std::numeric_limits<float>::max();
    for (Vec2 c : WorldCorners()) bottom = std::min(bottom, c.y);
    return bottom;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    // Before any rotation or flip the order is bottom left, top left, top right, bottom right.
    Box b = LocalBox();
    Affine2 m = LocalToWorld();
    return {m.Apply({b.x, b.y}), m.Apply({b.x, b.y + b.h}), m.Apply({b.x + b.w, b.y + b.h}),
            m.Apply({b.x + b.w, b.y})};
}

bool RectTransform::ContainsWorldPoint(Vec2 p) const {
    // Testing in local space keeps the check exact for a rotated rectangle; points on the edges
    // count as inside.
    Vec2 local = LocalToWorld().Inverse().Apply(p);
    Box b = LocalBox();
    return local.x >= b.x && local.x <= b.x + b.w && local.y >= b.y && local.y <= b.y + b.h;
}

void RectTransform::SetSizeWithCurrentAnchors(Vec2 size) {
    auto pb = ParentBox(*_owner);
    // Solves Size for sizeDelta: 180 wanted across a stretched parent of 200 gives -20. The
    // anchors stay put, so a later change of the parent's size still changes this one when they
    // are apart.
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * pb.w, size.y - (anchorMax.y - anchorMin.y) * pb.h};
}

}  // namespace engine
