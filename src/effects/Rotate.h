#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Korvel::Visual {

// Spins its object without end: each frame it turns about its own axes by
// eulerAngles x speed x game-clock frame time, in degrees.
class Rotate : public engine::Component {
public:
    float speed = 1.0f;
    engine::Vec3 eulerAngles;

protected:
    void OnUpdate() override;
};

}  // namespace Korvel::Visual
