// The browser program: the page hands it its parameters (?seed=N becomes --seed N,
// ?server=URL becomes --server URL), it
// installs the browser's services, sets up the game from the packed assets and runs it on
// the page's canvas. The word meanings, the largest file, come in their own download once
// the first frame is up, are indexed while the page is idle, and the game picks them up
// from then on; the sound's output and clips are made after that first frame too.
#include <emscripten.h>

#include <charconv>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "content/GameSetup.h"
#include "engine/Engine.h"
#include "support/FileTextResources.h"
#include "support/Gunzip.h"
#include "support/StderrLog.h"
#include "drawing/FrameDrawer.h"
#include "browser/BrowserLoop.h"
#include "browser/BrowserPage.h"
#include "browser/BrowserSavedIntegers.h"
#include "browser/FetchTransport.h"
#include "browser/WebAudioDevice.h"
#include "browser/WebClipboard.h"
#include "browser/WebAnnouncer.h"
#include "browser/WebHaptics.h"
#include "daily/DailyDate.h"
#include "data/GameSettings.h"
#include "words/Meanings.h"
#include "online/OnlineClient.h"
#include "online/OnlineSettings.h"

EM_JS(int, lexideck_prefers_reduced_motion, (), {
    return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
});

// Fetches the meanings and hands them to the game unpacked when the browser has a
// DecompressionStream (its own code, mostly off the main thread), else as they came.
EM_JS(void, lexideck_fetch_meanings, (const char* url), {
    const hand = (bytes, packed) => {
        const at = _malloc(bytes.length || 1);
        HEAPU8.set(bytes, at);
        _lexideck_meanings_arrived(at, bytes.length, packed);
    };
    fetch(UTF8ToString(url)).then((r) => {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.arrayBuffer();
    }).then((buffer) => {
        const bytes = new Uint8Array(buffer);
        const gzip = bytes.length > 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;
        if (!gzip || typeof DecompressionStream !== 'function') return hand(bytes, gzip ? 1 : 0);
        const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
        return new Response(unpacked).arrayBuffer().then((text) => hand(new Uint8Array(text), 0));
    }).catch(() => _lexideck_meanings_missing());
});

// Runs the meanings' slices in idle time, each a few milliseconds at most (the browser's
// idle deadline where it gives one), until they are done.
EM_JS(void, lexideck_index_when_idle, (), {
    const ask = () => {
        if (typeof requestIdleCallback === 'function') requestIdleCallback(slice, { timeout: 300 });
        else setTimeout(() => slice(null), 0);
    };
    const slice = (deadline) => {
        const ms = deadline ? Math.min(6, Math.max(2, deadline.timeRemaining())) : 4;
        if (_lexideck_meanings_slice(ms)) ask();
    };
    ask();
});

namespace {

// Where the packed assets are mounted in the program's file system.
constexpr const char* kAssets = "/assets";
// The meanings file: fetched from beside the page, written where the game reads it.
// The pictures, prepared at build time (tools/pictures) and packed with the assets.
constexpr const char* kPreparedPictures = "/assets/pictures.pack";
constexpr const char* kMeaningsUrl = "meanings.txt.gz";

class SilentAudio : public engine::AudioDevice {
public:
    void Play(const std::string&, float, float) override {}
};

// Level results would go to a file on the desktop; a page has nowhere to keep them.
class NoAnalytics : public engine::Analytics {
public:
    void LevelStarted(const std::string&) override {}
    void LevelFinished(bool, double, const std::string&) override {}
};

struct Game {
    engine::Engine engine;
    engine::web::WebAudioDevice* audio = nullptr;  // in the engine's services, when there is Web Audio
    std::unique_ptr<engine::draw::FrameDrawer> drawer;
    std::unique_ptr<engine::web::BrowserLoop> loop;
};
Game* g_game = nullptr;  // lives as long as the page

struct PageParameters {
    std::optional<uint32_t> seed;
    std::optional<int32_t> daily;
    std::optional<std::string> server;
};

// The page's parameters: the seed, as the desktop's --seed (the same number plays alike),
// the daily's date, as its --daily, and the online board's server, as its --server.
bool ParseParameters(int argc, char** argv, PageParameters& page, std::string& why) {
    std::optional<uint32_t>& seed = page.seed;
    std::optional<int32_t>& daily = page.daily;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if ((flag != "--seed" && flag != "--daily" && flag != "--server") || i + 1 >= argc) {
            why = "unknown page parameter " + flag;
            return false;
        }
        const std::string value = argv[++i];
        if (flag == "--server") {
            page.server = value;
            continue;
        }
        if (flag == "--daily") {
            daily = DailyDate::Parse(value);
            if (!daily) {
                why = "bad date for daily: \"" + value + "\" (a calendar day as YYYY-MM-DD)";
                return false;
            }
            continue;
        }
        uint32_t n = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
            why = "bad value for seed: \"" + value + "\" (a whole number from 0 to 4294967295)";
            return false;
        }
        seed = n;
    }
    return true;
}

}  // namespace

// The meanings, downloaded and (where the browser can, off the main thread) unpacked by the
// page, arrive here; they are indexed in slices while the page is idle, so no frame waits
// on them, and a look-up before the last slice indexes the rest at once.
extern "C" EMSCRIPTEN_KEEPALIVE void lexideck_meanings_arrived(char* bytes, int length, int packed) {
    std::string text(bytes, static_cast<size_t>(length));
    std::free(bytes);
    if (packed) {
        auto unpacked = engine::Gunzip::Contents(text);
        if (!unpacked) {
            g_game->engine.services().log->Warning("the word meanings downloaded are damaged; words are shown without them");
            return;
        }
        text = std::move(*unpacked);
    }
    Meanings::BeginShared(std::move(text));
    lexideck_index_when_idle();
}

extern "C" EMSCRIPTEN_KEEPALIVE void lexideck_meanings_missing() {
    g_game->engine.services().log->Warning("the word meanings could not be downloaded; words are shown without them");
}

// One idle slice; whether more are needed.
extern "C" EMSCRIPTEN_KEEPALIVE int lexideck_meanings_slice(double milliseconds) {
    return Meanings::IndexSome(milliseconds / 1000.0) ? 0 : 1;
}

namespace {

// A phone set to reduce motion starts the game that way, until the player chooses in Settings.
void FollowReducedMotion(engine::SavedIntegers& saved) {
    if (!saved.Has(GameSettings::REDUCE_MOTION_KEY) && lexideck_prefers_reduced_motion())
        saved.Set(GameSettings::REDUCE_MOTION_KEY, 1);
}

int Fail(const std::string& message) {
    engine::web::BrowserPage::Fatal("Lexideck cannot start: " + message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    engine::web::BrowserPage::Mark("main");
    PageParameters page;
    std::string why;
    if (!ParseParameters(argc, argv, page, why)) return Fail(why);
    const std::optional<uint32_t>& seed = page.seed;
    const std::optional<int32_t>& daily = page.daily;

    g_game = new Game();
    engine::Engine& engine = g_game->engine;
    auto& s = engine.services();
    if (seed) s.random = std::make_unique<engine::RandomSource>(*seed);
    s.log = std::make_unique<engine::StderrLog>();
    engine::ErrorLog* log = s.log.get();
    s.text = std::make_unique<engine::FileTextResources>(kAssets);
    s.analytics = std::make_unique<NoAnalytics>();
    s.haptics = std::make_unique<engine::web::WebHaptics>();
    s.clipboard = std::make_unique<engine::web::WebClipboard>();
    s.announcer = std::make_unique<engine::web::WebAnnouncer>();
    if (auto audio = engine::web::WebAudioDevice::Open()) {
        g_game->audio = audio.get();
        s.audio = std::move(audio);
    } else {
        s.audio = std::make_unique<SilentAudio>();
        log->Warning("No sound (this browser has no Web Audio); the game plays silent");
    }

    std::string fault;
    if (content::PrepareGame(engine, kAssets, &fault) != 0) return Fail("the game's data is damaged: " + fault);
    engine::web::BrowserPage::Mark("game-data");
    std::string notice;
    s.saved = engine::web::BrowserSavedIntegers::Open(notice);
    if (!notice.empty()) engine::web::BrowserPage::Notice(notice);
    FollowReducedMotion(*s.saved);
    engine::web::BrowserPage::Mark("saved-progress");

    g_game->drawer = std::make_unique<engine::draw::FrameDrawer>(kAssets, log);
    // Made when the page was built: nothing is decoded or halved on the phone. The page
    // carries no PNGs to fall back on, so a refused pack is told to the player too.
    if (g_game->drawer->UsePreparedPictures(kPreparedPictures, log) < 0)
        engine::web::BrowserPage::Notice("The game's pictures arrived damaged, so it plays without them. "
                                         "Reloading the page fetches them again.");
    engine::web::BrowserPage::Mark("pictures");
    // The address from the page is saved, as the desktop's --server; the switch in Settings
    // still turns the board on.
    auto transport = std::make_unique<engine::web::FetchTransport>();
    transport->onAnswer = [] {
        if (g_game && g_game->loop) g_game->loop->Wake();
    };
    OnlineClient::Install(std::move(transport));
    if (page.server) OnlineSettings::SetServerUrl(*page.server);
    content::StartGame(engine);
    if (daily && content::StartDaily(engine, *daily, &fault) != 0) return Fail(fault);
    engine::web::BrowserPage::Mark("first-scene");
    g_game->loop = std::make_unique<engine::web::BrowserLoop>(engine, *g_game->drawer);
    g_game->loop->afterFirstFrame = [] {
        lexideck_fetch_meanings(kMeaningsUrl);
        // In a task of its own, so that the first frame goes on screen before it.
        if (g_game->audio) emscripten_async_call([](void*) { g_game->audio->Begin(); }, nullptr, 0);
    };
    if (!g_game->loop->Start(why)) return Fail(why);
    engine::web::BrowserPage::Mark("loop-started");
    return 0;
}
