/*
 * Mixes the game's clips on SDL's audio thread. Open learns the output's rate, makes the clips at
 * that rate and only then lets the callback run. From there the callback and the calling thread
 * share the mixer, so Play and SetMasterVolume touch it only under the device lock.
 */
#include "desktop/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "content/GameSounds.h"

namespace engine::sdl {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 10 ms: a placed card is heard with the frame that shows it
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = device.get();
    // Only the rate may differ from the request; SDL converts the rest, so the callback can count
    // on float samples.
    device->_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->_device == 0) {
        why = SDL_GetError();
        return nullptr;  // the destructor closes the audio subsystem again
    }
    // The device starts paused, so the callback first runs once the clips exist.
    device->_channels = have.channels;
    device->_mixer = std::make_unique<sound::Mixer>(have.freq);
    for (auto& [name, samples] : SynthesizeGameSounds(have.freq))
        device->_mixer->AddClip(name, std::move(samples), have.freq);
    SDL_PauseAudioDevice(device->_device, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing here stops the callback before the members, the mixer among them, are destroyed.
    if (_device) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // For example, 4096 bytes hold 1024 floats, which on two channels make 512 frames.
    int frames = bytes / static_cast<int>(sizeof(float)) / device->_channels;
    device->_mixer->Mix(reinterpret_cast<float*>(stream), frames, device->_channels);
}

void SdlAudioDevice::Play(const std::string& clip, float pitch, float volume) {
    SDL_LockAudioDevice(_device);
    bool known = _mixer->Play(clip, pitch, volume);
    SDL_UnlockAudioDevice(_device);
    // The insert succeeds once per name, so a missing clip is logged once, and outside the lock.
    if (!known && _unknown.insert(clip).second && Engine::HasCurrent())
        World().services().log->Warning("No sound named \"" + clip + "\"");
}

void SdlAudioDevice::SetMasterVolume(float volume) {
    SDL_LockAudioDevice(_device);
    _mixer->SetVolume(volume);
    SDL_UnlockAudioDevice(_device);
}

}  // namespace engine::sdl
