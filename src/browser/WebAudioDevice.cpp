#include "browser/WebAudioDevice.h"

#include <emscripten.h>

#include "engine/Engine.h"
#include "content/GameSounds.h"

namespace engine::web {

namespace {

// About 21 ms at 48 kHz: short enough that a placed card is heard with its frame, long
// enough that a busy frame on a phone does not starve the output.
constexpr int kBlockFrames = 1024;

WebAudioDevice* g_device = nullptr;  // the one the page's audio node pulls from

}  // namespace

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE float* lexideck_audio_block(int frames) {
    return engine::web::g_device ? engine::web::g_device->MixBlock(frames) : nullptr;
}

EM_JS(int, lexideck_audio_available, (), { return (window.AudioContext || window.webkitAudioContext) ? 1 : 0; });

// Makes the context and its node; returns the output's sample rate, or 0 without Web Audio.
EM_JS(int, lexideck_audio_open, (int blockFrames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    let context;
    try {
        context = new Context({latencyHint : 'interactive'});
    } catch (e) {
        return 0;
    }
    const node = context.createScriptProcessor(blockFrames, 0, 2);
    node.onaudioprocess = (event) => {
        const out = event.outputBuffer;
        const frames = out.length;
        const at = _lexideck_audio_block(frames);
        if (!at) return;
        const mono = HEAPF32.subarray(at >> 2, (at >> 2) + frames);
        for (let c = 0; c < out.numberOfChannels; ++c) out.getChannelData(c).set(mono);
    };
    node.connect(context.destination);
    // Browsers start audio only from a player's gesture; each one resumes it, as a phone
    // may suspend it again when the page goes to the background.
    const resume = () => {
        if (context.state !== 'running') context.resume().catch(() => {});
    };
    for (const kind of ['pointerdown', 'touchend', 'mousedown', 'keydown'])
        window.addEventListener(kind, resume, {capture : true, passive : true});
    // A hidden page is silent and does not pull blocks from the game: the output is
    // suspended, and resumed on return if it was playing.
    let playingWhenHidden = false;
    document.addEventListener('visibilitychange', () => {
        if (document.hidden) {
            playingWhenHidden = context.state === 'running';
            if (playingWhenHidden) context.suspend().catch(() => {});
        } else if (playingWhenHidden) {
            playingWhenHidden = false;
            context.resume().catch(() => {});
        }
    });
    Module.lexideckAudio = {context, node};
    return context.sampleRate;
});

// Whether the output is playing; until the first gesture it is not.
EM_JS(int, lexideck_audio_running, (), {
    const audio = Module.lexideckAudio;
    return audio && audio.context.state === 'running' ? 1 : 0;
});

EM_JS(void, lexideck_audio_close, (), {
    const audio = Module.lexideckAudio;
    if (!audio) return;
    audio.node.disconnect();
    audio.context.close();
    delete Module.lexideckAudio;
});

namespace engine::web {

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open() {
    if (!lexideck_audio_available()) return nullptr;
    return std::unique_ptr<WebAudioDevice>(new WebAudioDevice());
}

void WebAudioDevice::Begin() {
    if (_mixer) return;
    const int rate = lexideck_audio_open(kBlockFrames);
    if (rate <= 0) {
        if (Engine::HasCurrent()) World().services().log->Warning("No sound (this browser's Web Audio would not start); the game plays silent");
        return;
    }
    _mixer = std::make_unique<sound::Mixer>(rate);
    _mixer->SetVolume(_volume);
    for (auto& [name, samples] : SynthesizeGameSounds(rate)) _mixer->AddClip(name, std::move(samples), rate);
    g_device = this;
}

WebAudioDevice::~WebAudioDevice() {
    if (g_device == this) g_device = nullptr;
    if (_mixer) lexideck_audio_close();
}

float* WebAudioDevice::MixBlock(int frames) {
    if (frames > _blockFrames) {
        _block = std::make_unique<float[]>(static_cast<size_t>(frames));
        _blockFrames = frames;
    }
    _mixer->Mix(_block.get(), frames, 1);
    return _block.get();
}

void WebAudioDevice::Play(const std::string& clip, float pitch, float volume) {
    // A sound asked for before the player first touched the page would only be heard late,
    // all at once, when the output starts.
    if (!_mixer || (_mixer->HasClip(clip) && !lexideck_audio_running())) return;
    if (!_mixer->Play(clip, pitch, volume) && _unknown.insert(clip).second && Engine::HasCurrent())
        World().services().log->Warning("No sound named \"" + clip + "\"");
}

void WebAudioDevice::SetMasterVolume(float volume) {
    _volume = volume;
    if (_mixer) _mixer->SetVolume(volume);
}

}  // namespace engine::web
