#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/Services.h"
#include "sound/Mixer.h"

namespace engine::web {

// Sound through Web Audio, mixed by our own mixer: a script processor node asks for each
// block of samples on the page's own thread, so no lock is needed. Browsers keep audio
// suspended until the player touches the page; the first touch, click or key resumes it.
// The output and the game's sounds are made by Begin, called once the first frame is up:
// nothing is heard before the first touch anyway, and both cost a phone a noticeable part
// of its start.
class WebAudioDevice : public AudioDevice {
public:
    // Nothing when the browser has no Web Audio.
    static std::unique_ptr<WebAudioDevice> Open();
    ~WebAudioDevice() override;
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    // Makes the output and the game's sounds; sounds played before it are not heard.
    void Begin();

    void Play(const std::string& clip, float pitch, float volume) override;
    void SetMasterVolume(float volume) override;

    // Fills the device's block with the next frames of mono mix and returns it.
    float* MixBlock(int frames);

private:
    WebAudioDevice() = default;

    std::unique_ptr<sound::Mixer> _mixer;  // made by Begin, at the output's rate
    float _volume = 1.0f;
    std::unique_ptr<float[]> _block;
    int _blockFrames = 0;
    std::set<std::string> _unknown;
};

}  // namespace engine::web
