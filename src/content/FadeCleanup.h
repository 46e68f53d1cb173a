#pragma once
#include "engine/Component.h"

// Removes the fade once it has faded in; a fade-out stays until the scene is replaced.
class FadeCleanup : public engine::Component {
protected:
    void OnUpdate() override;
};
