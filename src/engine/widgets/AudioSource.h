#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {

// Plays one clip through the audio device.
class AudioSource : public Component {
public:
    std::string clip;
    float pitch = 1.0f;
    float volume = 1.0f;
    void Play();
};

}  // namespace engine
