#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

// Draws the graphics of its object once more underneath, offset and tinted.
class DropShadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.35f};
    Vec2 effectDistance{6, -8};  // canvas units
};

}  // namespace engine
