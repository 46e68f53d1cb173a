/*
 * Reads world angles by summing up the parent chain, and sets them by taking the parents' sum off
 * again.
 */
#include "effects/WorldRotation.h"

#include "engine/Object.h"

engine::Vec3 WorldEulerAngles(const engine::Object& object) {
    engine::Vec3 sum;
    for (const engine::Object* o = &object; o; o = o->Parent()) sum = sum + o->rect().localEulerAngles;
    return sum;
}

void SetWorldEulerAngles(engine::Object& object, engine::Vec3 angles) {
    engine::Vec3 parent = object.Parent() ? WorldEulerAngles(*object.Parent()) : engine::Vec3{};
    // Under parents summing to 30, a world angle of 90 is stored as 60.
    object.rect().localEulerAngles = angles - parent;
}
