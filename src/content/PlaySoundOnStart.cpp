/*
 * Plays the object's audio source at start, or nothing without one.
 */
#include "content/PlaySoundOnStart.h"

#include "engine/Object.h"
#include "engine/widgets/AudioSource.h"

void PlaySoundOnStart::OnStart() {
    if (auto* audio = GetComponent<engine::AudioSource>()) audio->Play();
}
