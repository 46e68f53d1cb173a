#include "content/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr float kTwoPi = 6.28318530718f;

struct Synth {
    int rate;
    std::vector<float> out;

    // The sample range of a sound part, with room made for it.
    std::pair<size_t, size_t> Span(float start, float length) {
        size_t first = static_cast<size_t>(start * rate), n = static_cast<size_t>(length * rate);
        if (out.size() < first + n) out.resize(first + n, 0.0f);
        return {first, n};
    }
    // A bell-like note: a few harmonics, a quick soft attack and an exponential fade.
    void Note(float start, float freq, float length, float gain, float decay, float bright = 0.25f,
              float glideTo = 0) {
        auto [first, n] = Span(start, length);
        float phase = 0;
        for (size_t i = 0; i < n; ++i) {
            float t = float(i) / rate;
            float f = glideTo > 0 ? freq + (glideTo - freq) * std::min(1.0f, t / length) : freq;
            phase += kTwoPi * f / rate;
            float attack = std::min(1.0f, t / 0.004f);
            float release = std::min(1.0f, (length - t) / 0.01f);
            float env = attack * release * std::exp(-t / decay);
            float wave = std::sin(phase) + bright * std::sin(2 * phase) + bright * 0.3f * std::sin(3 * phase);
            out[first + i] += gain * env * wave / (1 + 1.3f * bright);
        }
    }
    // Soft noise, low-passed, for the tap and flick of cards.
    void Noise(float start, float length, float gain, float decay, float smooth) {
        auto [first, n] = Span(start, length);
        uint32_t seed = 0x1234567u;
        float low = 0;
        for (size_t i = 0; i < n; ++i) {
            seed = seed * 1664525u + 1013904223u;
            float white = float(seed >> 8) / float(1u << 24) * 2 - 1;
            low += (white - low) * smooth;
            float t = float(i) / rate;
            float env = std::min(1.0f, t / 0.002f) * std::exp(-t / decay) * std::min(1.0f, (length - t) / 0.005f);
            out[first + i] += gain * env * low;
        }
    }
};

float Hz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

}  // namespace

std::map<std::string, std::vector<float>> SynthesizeGameSounds(int rate) {
    std::map<std::string, std::vector<float>> clips;
    auto make = [&](const std::string& name, auto build) {
        Synth s{rate, {}};
        build(s);
        clips[name] = std::move(s.out);
    };
    // A card set down: a low wooden tock.
    make("card_placed", [](Synth& s) {
        s.Note(0, 330, 0.12f, 0.30f, 0.035f, 0.4f, 280);
        s.Noise(0, 0.03f, 0.10f, 0.008f, 0.25f);
    });
    // The deck tapped: a short papery flick.
    make("deck_pressed", [](Synth& s) {
        s.Noise(0, 0.08f, 0.22f, 0.02f, 0.35f);
        s.Note(0, 520, 0.07f, 0.10f, 0.025f, 0.2f, 420);
    });
    // A word or praise appearing: two light rising notes.
    make("word_shown", [](Synth& s) {
        s.Note(0, Hz(84), 0.25f, 0.16f, 0.09f);
        s.Note(0.07f, Hz(91), 0.3f, 0.16f, 0.11f);
    });
    // A word collected: a quick sparkling arpeggio.
    make("word_collected", [](Synth& s) {
        const int notes[] = {84, 88, 91, 96};
        for (int i = 0; i < 4; ++i) s.Note(0.055f * i, Hz(notes[i]), 0.35f, 0.15f, 0.12f, 0.3f);
    });
    // A button: a small soft pop.
    make("button", [](Synth& s) { s.Note(0, 760, 0.09f, 0.22f, 0.03f, 0.15f, 560); });
    // A new rank: a brighter, longer rising arpeggio.
    make("rank_up", [](Synth& s) {
        const int notes[] = {79, 83, 86, 91, 95};
        for (int i = 0; i < 5; ++i) s.Note(0.09f * i, Hz(notes[i]), 0.7f, 0.14f, 0.25f, 0.3f);
    });
    // A level won: a short phrase ending on a held chord.
    make("level_won", [](Synth& s) {
        const int notes[] = {72, 76, 79};
        for (int i = 0; i < 3; ++i) s.Note(0.11f * i, Hz(notes[i]), 0.3f, 0.16f, 0.1f, 0.3f);
        for (int n : {84, 88, 91}) s.Note(0.36f, Hz(n), 0.95f, 0.10f, 0.35f, 0.25f);
    });
    // A level lost: three falling, rounded notes; sad but not harsh.
    make("level_lost", [](Synth& s) {
        const int notes[] = {67, 63, 60};
        for (int i = 0; i < 3; ++i) s.Note(0.2f * i, Hz(notes[i]), i == 2 ? 0.7f : 0.3f, 0.16f, i == 2 ? 0.3f : 0.12f, 0.1f);
    });
    return clips;
}
