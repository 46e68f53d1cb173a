#pragma once
#include "engine/Component.h"

// Kept for the whole run: puts the saved settings into effect at launch, and lets F11 or
// Alt+Enter switch fullscreen on any screen (remembered like the settings switch).
class WindowKeys : public engine::Component {
protected:
    void OnCreated() override;
    void OnUpdate() override;
};
