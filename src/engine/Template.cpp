#include "engine/Template.h"

#include "engine/Engine.h"

namespace engine {

Object* Template::Instantiate(Object* parent) const {
    if (!_build) {
        Engine::Current().services().log->Error("template '" + _name + "' is not set");
        return nullptr;
    }
    Engine::BuildScope scope;
    return _build(parent);
}

Object* Template::Instantiate(Vec3 worldPosition, float rotationZ, Object* parent) const {
    // Placed before the scope closes, so created hooks see the object where it will be.
    Engine::BuildScope scope;
    Object* o = Instantiate(parent);
    if (o) {
        o->rect().SetWorldPosition(worldPosition);
        o->rect().localEulerAngles.z = rotationZ;
    }
    return o;
}

}  // namespace engine
