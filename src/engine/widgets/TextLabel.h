#pragma once
#include <string>

#include "engine/widgets/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A line or a few lines of text in the game's font (UTF-8).
class TextLabel : public Graphic {
public:
    TextLabel() { raycastTarget = false; }
    std::string text;
    float fontSize = 60;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bestFit = false;  // shrink (down to minFontSize) until the text fits the rectangle
    float minFontSize = 10;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

}  // namespace engine
