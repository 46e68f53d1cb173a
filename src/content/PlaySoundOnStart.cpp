/*
 * Starts the object's sound from OnStart; without an AudioSource nothing plays.
 */
#include "content/PlaySoundOnStart.h"

#include "platform/Object.h"
#include "platform/ui/AudioSource.h"

void PlaySoundOnStart::OnStart() {
    if (auto* audio = GetComponent<engine::AudioSource>()) audio->Play();
}
