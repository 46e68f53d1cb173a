#include "engine/widgets/Canvas.h"

#include <algorithm>

#include "engine/Object.h"

namespace engine {

void Canvas::FitToScreen(Vec2 screen, Insets safe) {
    // The whole reference area stays visible inside the safe area; the longer side gains room.
    const Vec2 inside{std::max(1.0f, screen.x - safe.left - safe.right),
                      std::max(1.0f, screen.y - safe.top - safe.bottom)};
    _landscape = landscapeReference.x > 0 && landscapeReference.y > 0 && inside.x > inside.y;
    const Vec2 reference = FittedReference();
    _scaleFactor = std::max(0.0001f, std::min(inside.x / reference.x, inside.y / reference.y));
    // Centred on the safe area, and still covering the whole screen: the rectangle reaches
    // as far past the screen's nearer edge as the insets differ, so what fills it (a
    // backdrop, a dimming layer) still fills the screen.
    const Vec2 centre{safe.left + inside.x / 2, safe.bottom + inside.y / 2};
    const Vec2 half{std::max(centre.x, screen.x - centre.x), std::max(centre.y, screen.y - centre.y)};
    auto& r = rect();
    Vec3 parentScale{1, 1, 1};
    if (Object* p = object().Parent()) parentScale = p->rect().LossyScale();
    r.localEulerAngles = {0, 0, 0};
    r.localScale = {_scaleFactor / parentScale.x, _scaleFactor / parentScale.y, 1};
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {2 * half.x / _scaleFactor, 2 * half.y / _scaleFactor};
    r.SetWorldPosition({centre.x, centre.y, 0});
}

}  // namespace engine
