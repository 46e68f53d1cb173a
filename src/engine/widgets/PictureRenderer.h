#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A 2D picture drawn behind every canvas, stretched over its object's rectangle
// (or over the whole screen when fillScreen is set), used for level backgrounds.
class PictureRenderer : public Component {
public:
    std::string sprite;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    bool fillScreen = true;
};

}  // namespace engine
