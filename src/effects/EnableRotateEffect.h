#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// Turns its object in by a quarter turn about the vertical axis each time it becomes
// active: a flat card shows edge-on first and turns back to its rotation at creation.
// Runs on the game clock. duration is read on every frame, so it can be cut short.
class EnableRotateEffect : public engine::Component {
public:
    float duration = 0.25f;
    engine::Vec3 startRotation;
    engine::Vec3 offsetRotation;

    engine::Sequence ScaleToDefault();

protected:
    void OnCreated() override;
    void OnEnabled() override;
};
