#pragma once
#include <string>

#include "engine/widgets/Graphic.h"

namespace engine {

// A picture or a plain colour filling the rectangle.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    std::string sprite;  // picture name under assets/art, without ".png"; empty: plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0 to 1, used when fillMethod is not None
    bool fillClockwise = true;
    int fillOrigin = 0;            // horizontal: 0 left, 1 right; radial: 0 bottom, 1 right, 2 top, 3 left
    float sliceBorder = 0;         // sliced pictures: border in canvas units (0: picture's own)
    bool preserveAspect = false;
};

}  // namespace engine
