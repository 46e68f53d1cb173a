#pragma once
#include "engine/Component.h"
#include "engine/widgets/TextLabel.h"

namespace engine {

// Lines up its active children from left to right in the padded area. It only moves
// them: once removed, the children keep the places it gave them.
class HorizontalLayoutGroup : public Component {
public:
    struct Padding {
        int left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::MiddleCenter;

    void Arrange();
};

}  // namespace engine
