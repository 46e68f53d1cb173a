#pragma once
#include "engine/Component.h"

// Plays the audio source on its object once, when the object starts.
class PlaySoundOnStart : public engine::Component {
protected:
    void OnStart() override;
};
