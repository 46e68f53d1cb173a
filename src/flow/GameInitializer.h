#pragma once
#include "engine/Component.h"

// Sits in the start-up scene: sets the frame rate and leaves for the first real scene,
// the first level for a new player (no level finished) and the main menu otherwise.
class GameInitializer : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;

protected:
    void OnCreated() override;
    void OnStart() override;
};
