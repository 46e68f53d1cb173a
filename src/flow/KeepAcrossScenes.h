#pragma once
#include "engine/Component.h"

// Keeps its object, with everything below it, alive across scene loads.
class KeepAcrossScenes : public engine::Component {
protected:
    void OnCreated() override;
};
