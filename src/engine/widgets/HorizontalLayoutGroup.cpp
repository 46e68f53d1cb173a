#include "engine/widgets/HorizontalLayoutGroup.h"

#include "engine/Object.h"

namespace engine {

namespace {
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Line(TextAnchor a) { return static_cast<int>(a) / 3; }    // 0 upper, 1 middle, 2 lower
}  // namespace

void HorizontalLayoutGroup::Arrange() {
    std::vector<Object*> children;
    for (Object* c : object().Children())
        if (c->ActiveSelf() && !c->IsDestroyed()) children.push_back(c);
    if (children.empty()) return;
    // Only the children's anchored positions are written below, and nothing read here
    // depends on them (sizes, the group's box): each placement is checked once.
    RectTransform::StillScope still;

    auto box = rect().LocalBox();
    float innerX = box.x + padding.left;
    float innerW = box.w - padding.left - padding.right;
    float innerY = box.y + padding.bottom;
    float innerH = box.h - padding.top - padding.bottom;

    float total = spacing * static_cast<float>(children.size() - 1);
    for (Object* c : children) total += c->rect().Size().x;

    float x = innerX;
    if (Column(childAlignment) == 1) x += (innerW - total) / 2;
    if (Column(childAlignment) == 2) x += innerW - total;

    for (Object* c : children) {
        Vec2 size = c->rect().Size();
        float y = innerY;
        if (Line(childAlignment) == 0) y = innerY + innerH - size.y;
        if (Line(childAlignment) == 1) y = innerY + (innerH - size.y) / 2;
        c->rect().SetLocalPosition({x + c->rect().pivot.x * size.x, y + c->rect().pivot.y * size.y});
        x += size.x + spacing;
    }
}

}  // namespace engine
