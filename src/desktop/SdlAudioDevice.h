#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/Services.h"
#include "sound/Mixer.h"

namespace engine::sdl {

// Sound through SDL's audio output, mixed by our own mixer; the game's clips are made
// when the device opens.
class SdlAudioDevice : public AudioDevice {
public:
    // Nothing when no audio output can be opened; `why` then says what went wrong.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& why);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Play(const std::string& clip, float pitch, float volume) override;
    void SetMasterVolume(float volume) override;

private:
    SdlAudioDevice() = default;
    static void Callback(void* self, unsigned char* stream, int bytes);

    unsigned _device = 0;
    int _channels = 2;
    std::unique_ptr<sound::Mixer> _mixer;  // made once the output's rate is known
    std::set<std::string> _unknown;
};

// For runs without sound: plays nothing.
class SilentAudioDevice : public AudioDevice {
public:
    void Play(const std::string&, float, float) override {}
};

}  // namespace engine::sdl
