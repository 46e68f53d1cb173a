#pragma once
#include "engine/Component.h"

// Drives the online client once a frame, from the object kept across every scene.
class OnlineTicker : public engine::Component {
protected:
    void OnUpdate() override;
};
