/*
 * Works out where each rectangle lies from its anchors, pivot, size, scale and turn, and keeps the
 * result until something it was made from changes. Placed() is the centre: it first brings the
 * parent up to date, compares the current inputs with the stored ones, and recomputes only on a
 * difference. Each recomputation takes a new stamp, which is part of the children's inputs, so a
 * change reaches descendants when they are next asked. The setters write only the plain fields and
 * leave the kept placement to be found stale.
 */
#include "engine/RectTransform.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

RectTransform& RectTransform::operator=(const RectTransform& o) {
    anchorMin = o.anchorMin;
    anchorMax = o.anchorMax;
    pivot = o.pivot;
    anchoredPosition = o.anchoredPosition;
    sizeDelta = o.sizeDelta;
    localScale = o.localScale;
    localEulerAngles = o.localEulerAngles;
    // Forces the next Placed() to compare inputs even inside the still scope it was last checked
    // in.
    _checkedIn = 0;
    return *this;
}

RectTransform::RectTransform(const RectTransform& o)
    : anchorMin(o.anchorMin),
      anchorMax(o.anchorMax),
      pivot(o.pivot),
      anchoredPosition(o.anchoredPosition),
      sizeDelta(o.sizeDelta),
      localScale(o.localScale),
      localEulerAngles(o.localEulerAngles),
      _owner(o._owner) {}

namespace {
// Each working out of a placement gets a stamp no other has had, so a child can tell its
// parent's placement changed (or that its parent is another object at the same address).
uint64_t NextStamp() {
    thread_local uint64_t last = 0;
    return ++last;
}

// The still scope open now (0: none), and the last one opened.
thread_local uint64_t g_stillScope = 0;
// Scope numbers are not reused, so a _checkedIn left from a closed scope can't match a later one.
thread_local uint64_t g_lastStillScope = 0;
thread_local bool g_keepPlacements = true;

// Compares whole 64-bit words, so T must have no padding: stray bytes would read as a change.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(uint64_t) == 0);
    constexpr size_t kWords = sizeof(T) / sizeof(uint64_t);
    uint64_t x[kWords], y[kWords];
    std::memcpy(x, &a, sizeof a);
    std::memcpy(y, &b, sizeof b);
    uint64_t differ = 0;
    for (size_t i = 0; i < kWords; ++i) differ |= x[i] ^ y[i];
    return differ == 0;
}

// The point anchoredPosition is measured from: the pivot's share of the way between the two
// anchors. In a parent box from 0 to 400, anchors 0 and 0.5 with pivot 1 give 200.
Vec2 AnchorReference(const RectTransform& r, const RectTransform::Box& pb) {
    Vec2 lo{pb.x + r.anchorMin.x * pb.w, pb.y + r.anchorMin.y * pb.h};
    Vec2 hi{pb.x + r.anchorMax.x * pb.w, pb.y + r.anchorMax.y * pb.h};
    return {Lerp(lo.x, hi.x, r.pivot.x), Lerp(lo.y, hi.y, r.pivot.y)};
}

// A box of the given size about a pivot, in its own space.
RectTransform::Box BoxAbout(Vec2 pivot, Vec2 s) { return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y}; }

// The fixed size lets rectangles be worked out when no engine is current.
Vec2 ScreenOrDefault() { return Engine::HasCurrent() ? Engine::Current().ScreenSize() : Vec2{1080, 1920}; }

// The parent's rectangle in the parent's own space; the screen for a root.
RectTransform::Box ParentBox(const Object& o) {
    if (const Object* p = o.Parent()) return p->rect().LocalBox();
    const Vec2 screen = ScreenOrDefault();
    return {0, 0, screen.x, screen.y};
}
}  // namespace

RectTransform::Inputs RectTransform::CurrentInputs() const {
    Inputs in;
    const Object* parentObject = _owner->Parent();
    in.parent = parentObject ? &parentObject->rect() : nullptr;
    // The comma matters: Placed() refreshes the parent, and all above it, before its stamp is
    // read.
    in.parentStamp = in.parent ? (in.parent->Placed(), in.parent->_stamp) : 0;
    // A child records zeros: a change of screen size reaches it through its parent's stamp.
    const Vec2 screen = in.parent ? Vec2{0, 0} : ScreenOrDefault();
    // Placed() reads the screen back from slots 13 and 14, so this order must hold. localScale.z
    // and the x and y angles are absent because they don't affect a placement.
    const float values[16] = {anchorMin.x,        anchorMin.y,        anchorMax.x, anchorMax.y,
                              pivot.x,            pivot.y,            anchoredPosition.x, anchoredPosition.y,
                              sizeDelta.x,        sizeDelta.y,        localScale.x, localScale.y,
                              localEulerAngles.z, screen.x,           screen.y,    0.0f};
    std::memcpy(in.values, values, sizeof values);
    return in;
}

// Reads the parent's kept placement unchecked, so Placed() must have run on the parent first.
const Affine2& RectTransform::ParentToWorld(const RectTransform* parent) {
    static const Affine2 identity{};
    return parent ? parent->_placed.toWorld : identity;
}

// A nested scope joins the open one, and only the outermost closes it.
RectTransform::StillScope::StillScope() : _outermost(g_stillScope == 0) {
    if (_outermost) g_stillScope = ++g_lastStillScope;
}

RectTransform::StillScope::~StillScope() {
    if (_outermost) g_stillScope = 0;
}

void RectTransform::SetKeepPlacements(bool keep) { g_keepPlacements = keep; }

const RectTransform::Placement& RectTransform::Placed() const {
    // The test for 0 matters: outside any scope _checkedIn is 0 too and would match.
    if (g_keepPlacements && g_stillScope != 0 && _checkedIn == g_stillScope) return _placed;
    _checkedIn = g_stillScope;
    Inputs now = CurrentInputs();
    // Compared bit for bit: a changed sign of zero or a NaN is a change too.
    if (g_keepPlacements && _stamp != 0 && SameBits(now, _inputs)) return _placed;
    // The parent's box: its size about its pivot; the screen for a root.
    Box pb = now.parent ? BoxAbout(now.parent->pivot, now.parent->_placed.size)
                        : Box{0, 0, now.values[13], now.values[14]};
    Placement p;
    // Anchors set apart stretch with the parent: width 1000, anchors 0 and 1 and a sizeDelta of
    // -40 give 960. With equal anchors the size is sizeDelta itself.
    p.size = {(anchorMax.x - anchorMin.x) * pb.w + sizeDelta.x, (anchorMax.y - anchorMin.y) * pb.h + sizeDelta.y};
    p.localPosition = AnchorReference(*this, pb) + anchoredPosition;
    p.toWorld = ParentToWorld(now.parent) * Affine2::TRS(p.localPosition, localEulerAngles.z, {localScale.x, localScale.y});
    _placed = p;
    _inputs = now;
    _stamp = NextStamp();
    return _placed;
}

Vec2 RectTransform::Size() const { return Placed().size; }

RectTransform::Box RectTransform::LocalBox() const { return BoxAbout(pivot, Size()); }

Vec2 RectTransform::LocalPosition() const { return Placed().localPosition; }

// Solves the localPosition sum in Placed() for anchoredPosition.
void RectTransform::SetLocalPosition(Vec2 p) {
    const Box pb = ParentBox(*_owner);
    anchoredPosition = p - AnchorReference(*this, pb);
}

Affine2 RectTransform::LocalToWorld() const { return Placed().toWorld; }

Vec3 RectTransform::WorldPosition() const {
    // Must come before _inputs.parent is read, since Placed() refreshes it.
    const Placement& placed = Placed();
    Vec2 p = ParentToWorld(_inputs.parent).Apply(placed.localPosition);
    return {p.x, p.y, 0};
}

// Takes the point back through the parent's transform; z is ignored.
void RectTransform::SetWorldPosition(Vec3 p) {
    const Object* parent = _owner->Parent();
    Affine2 parentToWorld = parent ? parent->rect().LocalToWorld() : Affine2{};
    Vec2 local = parentToWorld.Inverse().Apply(p.xy());
    SetLocalPosition(local);
}

// Multiplies the scales axis by axis up to the root, leaving rotation out of account.
Vec3 RectTransform::LossyScale() const {
    Vec3 s = localScale;
    for (const Object* o = _owner->Parent(); o; o = o->Parent()) {
        s.x *= o->rect().localScale.x;
        s.y *= o->rect().localScale.y;
        s.z *= o->rect().localScale.z;
    }
    return s;
}

float RectTransform::WorldTop() const {
    float top = -std::numeric_limits<float>::max();
    // All four corners are tried, since in a turned rectangle any of them may be the highest.
    for (Vec2 c : WorldCorners()) top = std::max(top, c.y);
    return top;
}

float RectTransform::WorldBottom() const {
    float bottom = std::numeric_limits<float>::max();
    for (Vec2 c : WorldCorners()) bottom = std::min(bottom, c.y);
    return bottom;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    Box b = LocalBox();
    Affine2 m = LocalToWorld();
    return {m.Apply({b.x, b.y}), m.Apply({b.x, b.y + b.h}), m.Apply({b.x + b.w, b.y + b.h}),
            m.Apply({b.x + b.w, b.y})};
}

// Testing in the rectangle's own space keeps the check simple for turned rectangles. Points on the
// edge count as inside.
bool RectTransform::ContainsWorldPoint(Vec2 p) const {
    Vec2 local = LocalToWorld().Inverse().Apply(p);
    Box b = LocalBox();
    return local.x >= b.x && local.x <= b.x + b.w && local.y >= b.y && local.y <= b.y + b.h;
}

// The reverse of the size sum in Placed(): 960 wide in a parent of 1000 with anchors 0 and 1 sets
// sizeDelta.x to -40.
void RectTransform::SetSizeWithCurrentAnchors(Vec2 size) {
    const Box pb = ParentBox(*_owner);
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * pb.w, size.y - (anchorMax.y - anchorMin.y) * pb.h};
}

}  // namespace engine
