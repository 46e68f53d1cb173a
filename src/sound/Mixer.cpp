/*
 * Turns named clips into voices and adds them up in the output buffer. Play appends a voice that
 * points at its clip; Mix moves the voices on and drops those past their clip's end. The pointers
 * hold because a std::map's entries stay in place when others are added.
 */
#include "sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::sound {

void Mixer::SetVolume(float volume) { masterVolume = kFullVolume * std::clamp(volume, 0.0f, 1.0f); }

void Mixer::AddClip(const std::string& name, std::vector<float> samples, int sampleRate) {
    _clips[name] = Clip{std::move(samples), sampleRate};
}

bool Mixer::Play(const std::string& name, float pitch, float volume) {
    auto it = _clips.find(name);
    if (it == _clips.end()) return false;
    // Mix takes size() - 1, which would wrap round for an empty clip, so none becomes a voice.
    if (it->second.samples.empty()) return true;
    // A pitch far outside what sounds like the clip is a mistake; keep it audible.
    pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.25f, 4.0f) : 1.0f;
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    if (static_cast<int>(_voices.size()) >= kMaxVoices) _voices.erase(_voices.begin());
    // A 22050 Hz clip at pitch 2 on a 44100 Hz output steps 2 * 22050 / 44100 = 1 sample per
    // frame.
    _voices.push_back({&it->second, 0.0, double(pitch) * it->second.rate / _rate, volume});
    return true;
}

// Voices add up unbounded first and are rounded off last: a sum of 1.0 leaves as 0.5 + 0.5 *
// tanh(1), about 0.88.
void Mixer::Mix(float* out, int frames, int channels) {
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
    for (Voice& v : _voices) {
        const std::vector<float>& s = v.clip->samples;
        double last = double(s.size() - 1);
        for (int f = 0; f < frames && v.position <= last; ++f) {
            // Linear interpolation between the two nearest clip samples.
            size_t i = static_cast<size_t>(v.position);
            float t = float(v.position - double(i));
            // There is no next sample only when position equals last; t is then 0, so b has no
            // effect.
            float a = s[i], b = i + 1 < s.size() ? s[i + 1] : 0.0f;
            float sample = (a + (b - a) * t) * v.volume * masterVolume;
            for (int c = 0; c < channels; ++c) out[f * channels + c] += sample;
            v.position += v.step;
        }
    }
    _voices.erase(std::remove_if(_voices.begin(), _voices.end(),
                                 [](const Voice& v) { return v.position > double(v.clip->samples.size() - 1); }),
                  _voices.end());
    // Many sounds at once round off gently instead of clipping hard.
    for (size_t i = 0; i < static_cast<size_t>(frames) * channels; ++i)
        if (std::abs(out[i]) > 0.5f) out[i] = std::copysign(0.5f + 0.5f * std::tanh((std::abs(out[i]) - 0.5f) * 2), out[i]);
}

}  // namespace engine::sound
