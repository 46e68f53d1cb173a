// The kill soak's player: the real game on a real save in --data-dir, headless, playing
// carefully and winning level after level until it is killed. It prints "WINTAP" just
// before a tap that wins a level, so the soak can kill it while the win is being saved.
// With --check-records it plays instead the level records the save holds (the level under
// way when it was killed and the one before) again, and exits 1 naming the first that does
// not read or does not play as it was recorded.
//   soak_winner --data-dir DIR --assets DIR [--seed N] [--check-records]
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/GameSetup.h"
#include "content/LevelScene.h"
#include "flow/GameManager.h"
#include "monkey/CarefulChoice.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "support/FileTextResources.h"
#include "engine/HeadlessRunner.h"
#include "support/JsonLinesAnalytics.h"
#include "saves_sqlite/SqliteSavedIntegers.h"
#include "support/StderrLog.h"
#include "engine/widgets/Button.h"
#include "record/LevelReplay.h"
#include "record/RecordStore.h"
#include "words/GameDictionary.h"

namespace {

using State = GameManager::GameState;

struct Options {
    std::string dataDir, assets;
    uint32_t seed = 1;
    bool checkRecords = false;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; i += 2) {
        if (std::string(argv[i]) == "--check-records") {
            o.checkRecords = true;
            --i;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--data-dir") o.dataDir = value;
        else if (flag == "--assets") o.assets = value;
        else if (flag == "--seed") o.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        else return false;
    }
    return !o.dataDir.empty() && !o.assets.empty();
}

// Plays through taps at screen positions, as a person would. It keeps only a reference to the
// engine, which must outlive it.
class Winner {
public:
    explicit Winner(engine::Engine& world) : _world(world), _runner(world) {}

    // Each pass taps one thing or lets a frame go by. The manager and its level are looked up
    // again every time, so no pointer is carried over from one scene to the next.
    [[noreturn]] void PlayForever() {
        for (;;) {
            // Tried before any game state is looked at, so a waiting button of this name is dealt
            // with before play goes on.
            if (TapButtonNamed("ContinueButton")) continue;
            GameManager* manager = GameManager::Instance().Get();
            GameElements* level = manager ? manager->AllGameElements() : nullptr;
            if (!manager) {
                if (!TapButtonNamed("PlayButton")) _runner.Step();
            } else if (manager->state == State::Finished) {
                if (TapButtonNamed("NextLevel")) std::printf("NEXT %d\n", manager->CurrentLevelAsInt() + 1);
                else _runner.Step();
            } else if (manager->state == State::Over) {
                if (!TapButtonNamed("Retry")) _runner.Step();
            } else if (IncompleteWord* row = level ? monkey::CarefulRow(*level) : nullptr) {
                PlaceOn(*level, *row);
            } else {
                // With no level or no row to play, time has to pass before there is something to
                // do.
                _runner.Step();
            }
            std::fflush(stdout);
        }
    }

private:
    void PlaceOn(const GameElements& level, IncompleteWord& row) {
        if (monkey::WinsTheLevel(level, row)) {
            std::printf("WINTAP\n");
            // A killed process loses what stdio still holds in its buffer, so the line must be out
            // before the tap begins.
            std::fflush(stdout);
        }
        // The row must still have a free slot, since the result is dereferenced unchecked.
        _runner.Tap(monkey::NextFreeSlot(row)->object().rect().WorldPosition().xy());
    }

    // Taps the first button whose object has this name, searching root by root. True means that a
    // tap was sent, not that the button reacted to it.
    bool TapButtonNamed(const std::string& name) {
        for (engine::Object* root : _world.Roots())
            for (auto* button : root->FindAllInDescendants<engine::Button>())
                if (button->object().name == name) {
                    _runner.Tap(button->object().rect().WorldPosition().xy());
                    return true;
                }
        return false;
    }

    engine::Engine& _world;
    engine::HeadlessRunner _runner;
};

// Each record the save holds, played again in a world of its own.
int CheckRecords(engine::SavedIntegers& saved, const std::string& assets) {
    RecordStore store(saved);
    int checked = 0;
    for (const RecordStore::Loaded& loaded : {store.Newest(), store.Previous()}) {
        if (!loaded.record) continue;  // none kept yet, or only one
        engine::Engine replayWorld;
        replayWorld.SetScreenSize(1080, 1920);
        replayWorld.services().text = std::make_unique<engine::FileTextResources>(assets);
        replayWorld.CreateObject("GameDictionary")->AddComponent<GameDictionary>();
        replayWorld.RegisterScene("Level", [] { content::BuildLevelScene(); });
        const LevelReplay::Result r = LevelReplay::Play(replayWorld, *loaded.record, 0);
        if (!r.fault.empty()) {
            std::fprintf(stderr, "soak_winner: the record of level %d: %s\n", loaded.record->level, r.fault.c_str());
            return 1;
        }
        ++checked;
    }
    std::printf("records %d\n", checked);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fputs("usage: soak_winner --data-dir DIR --assets DIR [--seed N] [--check-records]\n", stderr);
        return 2;
    }
    engine::Engine world;
    world.SetScreenSize(1080, 1920);
    auto& s = world.services();
    s.random = std::make_unique<engine::RandomSource>(o.seed);
    s.log = std::make_unique<engine::StderrLog>();
    s.text = std::make_unique<engine::FileTextResources>(o.assets);
    try {
        s.saved = std::make_unique<engine::SqliteSavedIntegers>(o.dataDir, s.log.get());
    } catch (const engine::SavedProgressError& e) {
        std::fprintf(stderr, "soak_winner: %s\n", e.what());
        return 1;
    }
    s.analytics = std::make_unique<engine::JsonLinesAnalytics>(o.dataDir, s.log.get());
    s.haptics = std::make_unique<engine::RecordingHaptics>();
    s.audio = std::make_unique<engine::SilentAudioDevice>();
    if (o.checkRecords) {
        if (int code = content::PrepareGame(world, o.assets)) return code;
        return CheckRecords(*s.saved, o.assets);
    }
    if (int code = content::SetUpGame(world, o.assets)) return code;
    Winner(world).PlayForever();
}
