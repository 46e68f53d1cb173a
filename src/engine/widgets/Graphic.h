#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Something drawn in a canvas that can also catch the pointer.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
};

}  // namespace engine
