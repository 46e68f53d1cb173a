#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine::sound {

// A small software mixer: mono clips played at a pitch (by resampling, so a higher pitch
// also plays shorter), summed into the output. No threads of its own: the front end
// calls Mix from its audio callback, guarding Play and Mix with its device lock.
class Mixer {
public:
    static constexpr int kMaxVoices = 24;

    explicit Mixer(int outputRate) : _rate(outputRate) {}

    void AddClip(const std::string& name, std::vector<float> samples, int sampleRate);
    bool HasClip(const std::string& name) const { return _clips.count(name) > 0; }
    // Starts the clip; false when there is no clip of that name. With every voice busy,
    // the oldest one makes way.
    bool Play(const std::string& name, float pitch, float volume);
    // Writes frames of interleaved samples (every channel gets the same mono mix).
    void Mix(float* out, int frames, int channels);
    int ActiveVoices() const { return static_cast<int>(_voices.size()); }
    int OutputRate() const { return _rate; }

    // The mix at full volume: below full scale, which leaves room for several clips at once.
    static constexpr float kFullVolume = 0.8f;
    float masterVolume = kFullVolume;
    // The player's volume, 0 to 1, as a share of full volume.
    void SetVolume(float volume);

private:
    struct Clip {
        std::vector<float> samples;
        int rate;
    };
    struct Voice {
        const Clip* clip;
        double position;  // in clip samples
        double step;      // clip samples per output frame
        float volume;
    };
    int _rate;
    std::map<std::string, Clip> _clips;
    std::vector<Voice> _voices;
};

}  // namespace engine::sound
