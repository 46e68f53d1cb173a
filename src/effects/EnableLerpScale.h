#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// Grows its object from nothing to its scale at creation each time it becomes active.
// Runs on real time, so it plays while the game clock is stopped.
class EnableLerpScale : public engine::Component {
public:
    float duration = 0.25f;
    engine::Vec3 startScale{1, 1, 1};

    engine::Sequence ScaleToDefault();

protected:
    void OnCreated() override;
    void OnEnabled() override;
};
