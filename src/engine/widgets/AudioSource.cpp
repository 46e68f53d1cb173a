/*
 * Passes the clip with its pitch and volume to the audio service, and does nothing without either.
 */
#include "engine/widgets/AudioSource.h"

#include "engine/Engine.h"

namespace engine {

void AudioSource::Play() {
    if (clip.empty()) return;
    if (auto& audio = Engine::Current().services().audio) audio->Play(clip, pitch, volume);
}

}  // namespace engine
