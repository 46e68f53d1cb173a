#pragma once
#include "engine/Component.h"

// Removes its object, with everything below it, some seconds of game time after it starts.
class DestroySelfAfter : public engine::Component {
public:
    float seconds = 3.0f;

    void DestroySelf();

protected:
    void OnStart() override;
};
