#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Draws the graphics of its object once more underneath, offset and tinted.
class DropShadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.35f};
    static constexpr Vec2 kDefaultDistance{6, -8};
    Vec2 effectDistance = kDefaultDistance;  // canvas units
};

}  // namespace engine
