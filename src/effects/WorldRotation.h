#pragma once
#include "engine/Math.h"

namespace engine {
class Object;
}

// Euler angles of an object in world space. The UI layer turns rectangles about z only and
// shows x and y turns as a squeeze, so world angles are the sum of the local angles along
// the chain of parents; that is exact for z and what the effects need for x and y.
engine::Vec3 WorldEulerAngles(const engine::Object& object);
void SetWorldEulerAngles(engine::Object& object, engine::Vec3 angles);
