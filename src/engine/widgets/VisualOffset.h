#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Draws its object and everything under it shifted by an offset in world units, while
// the rectangle itself, its hits and every position read by code stay where they are:
// motion that only shows.
class VisualOffset : public Component {
public:
    Vec2 worldOffset{0, 0};
};

}  // namespace engine
