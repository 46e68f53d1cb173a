#include "effects/Rotate.h"

#include <cmath>

#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Object.h"

namespace Korvel::Visual {

namespace {
// Kept in [0, 360) so a spin that runs for hours keeps its precision.
float Wrap(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    return w < 0 ? w + 360.0f : w;
}
}  // namespace

void Rotate::OnUpdate() {
    if (GameSettings::ReduceMotion()) return;  // the player asked for no spinning
    // Turns about the object's own axes; for the UI layer's rotations (about z, with x and
    // y shown as a squeeze) that is adding to the local angles.
    engine::Vec3 step = eulerAngles * (speed * engine::Time().deltaTime);
    engine::Vec3& a = rect().localEulerAngles;
    a = {Wrap(a.x + step.x), Wrap(a.y + step.y), Wrap(a.z + step.z)};
}

}  // namespace Korvel::Visual
