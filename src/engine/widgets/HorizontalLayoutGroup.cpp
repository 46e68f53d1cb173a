#include "engine/widgets/HorizontalLayoutGroup.h"

#include "engine/Object.h"

namespace engine {

namespace {
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Line(TextAnchor a) { return static_cast<int>(a) / 3; }    // 0 upper, 1 middle, 2 lower
}  // namespace

// Arranged every frame: the children are gone through in place, with nothing allocated.
void HorizontalLayoutGroup::Arrange() {
    const Object& group = object();
    auto lined = [&](size_t i) { return group.Child(i)->ActiveSelf() && !group.Child(i)->IsDestroyed(); };
    size_t count = 0;
    for (size_t i = 0; i < group.ChildCount(); ++i) count += lined(i) ? 1 : 0;
    if (count == 0) return;
    // Only the children's anchored positions are written below, and nothing read here
    // depends on them (sizes, the group's box): each placement is checked once.
    RectTransform::StillScope still;

    auto box = rect().LocalBox();
    float innerX = box.x + padding.left;
    float innerW = box.w - padding.left - padding.right;
    float innerY = box.y + padding.bottom;
    float innerH = box.h - padding.top - padding.bottom;

    float total = spacing * static_cast<float>(count - 1);
    for (size_t i = 0; i < group.ChildCount(); ++i)
        if (lined(i)) total += group.Child(i)->rect().Size().x;

    float x = innerX;
    if (Column(childAlignment) == 1) x += (innerW - total) / 2;
    if (Column(childAlignment) == 2) x += innerW - total;

    for (size_t i = 0; i < group.ChildCount(); ++i) {
        if (!lined(i)) continue;
        RectTransform& r = group.Child(i)->rect();
        Vec2 size = r.Size();
        float y = innerY;
        if (Line(childAlignment) == 0) y = innerY + innerH - size.y;
        if (Line(childAlignment) == 1) y = innerY + (innerH - size.y) / 2;
        r.SetLocalPosition({x + r.pivot.x * size.x, y + r.pivot.y * size.y});
        x += size.x + spacing;
    }
}

}  // namespace engine
