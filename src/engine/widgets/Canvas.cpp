#include "engine/widgets/Canvas.h"

#include <algorithm>

#include "engine/Object.h"

namespace engine {

void Canvas::FitToScreen(Vec2 screen) {
    // The whole reference area stays visible; the longer side gains room.
    _scaleFactor = std::max(0.0001f, std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y));
    auto& r = rect();
    Vec3 parentScale{1, 1, 1};
    if (Object* p = object().Parent()) parentScale = p->rect().LossyScale();
    r.localEulerAngles = {0, 0, 0};
    r.localScale = {_scaleFactor / parentScale.x, _scaleFactor / parentScale.y, 1};
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {screen.x / _scaleFactor, screen.y / _scaleFactor};
    r.SetWorldPosition({screen.x / 2, screen.y / 2, 0});
}

}  // namespace engine
