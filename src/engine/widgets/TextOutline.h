#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Draws the text labels of its object first as a ring of tinted copies around them, so a
// light text stays readable on a light background.
class TextOutline : public Component {
public:
    Color effectColor{0, 0, 0, 0.85f};
    float width = 5;  // in the label's own units, so it grows and shrinks with the text
};

}  // namespace engine
