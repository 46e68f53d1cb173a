// The kill soak's player: the real game on a real save in --data-dir, headless, playing
// carefully and winning level after level until it is killed. It prints "WINTAP" just
// before a tap that wins a level, so the soak can kill it while the win is being saved.
//   soak_winner --data-dir DIR --assets DIR [--seed N]
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/GameSetup.h"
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

namespace {

using State = GameManager::GameState;

struct Options {
    std::string dataDir, assets;
    uint32_t seed = 1;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--data-dir") o.dataDir = value;
        else if (flag == "--assets") o.assets = value;
        else if (flag == "--seed") o.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        else return false;
    }
    return !o.dataDir.empty() && !o.assets.empty();
}

class Winner {
public:
    explicit Winner(engine::Engine& world) : _world(world), _runner(world) {}

    [[noreturn]] void PlayForever() {
        for (;;) {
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
                _runner.Step();
            }
            std::fflush(stdout);
        }
    }

private:
    void PlaceOn(const GameElements& level, IncompleteWord& row) {
        if (monkey::WinsTheLevel(level, row)) {
            std::printf("WINTAP\n");
            std::fflush(stdout);
        }
        _runner.Tap(monkey::NextFreeSlot(row)->object().rect().WorldPosition().xy());
    }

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

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fputs("usage: soak_winner --data-dir DIR --assets DIR [--seed N]\n", stderr);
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
    if (int code = content::SetUpGame(world, o.assets)) return code;
    Winner(world).PlayForever();
}
