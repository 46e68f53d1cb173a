// Times the resume of a long level at start: the game started on a store whose newest
// record is a level played slowly (a card every few seconds, for minutes) and left
// unfinished, as after a kill, against the reference of the same start into the same level
// with no record to play, then left alone for as many frames as the record runs: what the
// frames themselves cost, played one by one. Each start is a world of its own on a copy of
// the store; the two take turns, and the medians are compared. The goal: a long level
// resumed in under 200 ms on the desktop.
//
//   bench_resume [--assets DIR] [--runs N] [--think SECONDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/BenchServices.h"
#include "content/GameSetup.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/FixedStep.h"
#include "engine/HeadlessRunner.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "monkey/CarefulChoice.h"
#include "record/LevelResume.h"
#include "record/RecordStore.h"

namespace {

using Clock = std::chrono::steady_clock;
using Store = std::map<std::string, int64_t>;
constexpr int kLevel = 40;          // a long level of the campaign: many cards
constexpr float kGoalMs = 200;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

engine::MemorySavedIntegers& Saved(engine::Engine& world) {
    return static_cast<engine::MemorySavedIntegers&>(*world.services().saved);
}

bool HandReady() {
    const GameElements* level = GameManager::LiveElements();
    const GameManager* manager = GameManager::Instance().Get();
    return level && manager && manager->state == GameManager::GameState::Playing && monkey::HandCard(*level) &&
           monkey::CarefulRow(*level);
}

// Plays level kLevel slowly, a careful card every `think` seconds, and stops before the
// card that would win or once no card can be placed: the level is left unfinished.
Store PlaySlowly(const std::string& assets, float think, int& cards, int64_t& frames) {
    engine::Engine world;
    world.SetScreenSize(1080, 1920);
    bench::InstallServices(world, assets);
    Saved(world).values[GameData::LEVELS_FINISHED_KEY] = kLevel - 1;
    if (content::SetUpGame(world, assets) != 0) std::exit(2);
    engine::HeadlessRunner run(world);
    run.Step(2);  // the start-up scene opens the menu
    world.LoadScene("Level");
    cards = 0;
    while (run.RunUntil(HandReady, 20)) {
        GameElements& level = *GameManager::LiveElements();
        IncompleteWord* row = monkey::CarefulRow(level);
        if (monkey::WinsTheLevel(level, *row)) break;
        run.Tap(monkey::NextFreeSlot(*row)->object().rect().WorldPosition().xy());
        ++cards;
        run.RunSeconds(think);
    }
    const RecordStore::Loaded newest = RecordStore(Saved(world)).Newest();
    if (!newest.record || newest.record->outcome != LevelRecord::Outcome::Playing) {
        std::fprintf(stderr, "bench_resume: the slow level did not stay unfinished\n");
        std::exit(2);
    }
    frames = newest.record->actions.back().tick;
    return Saved(world).values;
}

// Milliseconds of the game's start on `saved` (the scenes registered, the start-up scene
// built, the unfinished level resumed); with `reference`, the record is left out, the
// start goes straight into the same level instead and runs `frames` frames in it.
double TimedStart(const std::string& assets, const Store& saved, bool reference, int64_t frames) {
    engine::Engine world;
    world.SetScreenSize(1080, 1920);
    bench::InstallServices(world, assets);
    Saved(world).values = saved;
    if (reference) Saved(world).values.erase(RecordStore::kNewestKey);
    if (content::PrepareGame(world, assets) != 0) std::exit(2);
    const auto start = Clock::now();
    content::StartGame(world);
    if (reference) {
        world.LoadSceneNow(2);
        const float step = engine::FixedStep::kSeconds;
        for (int64_t i = 0; i < frames; ++i) world.Frame(step, step);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!GameManager::LiveElements()) {
        std::fprintf(stderr, "bench_resume: no level after the start\n");
        std::exit(2);
    }
    auto& log = static_cast<engine::RecordingLog&>(*world.services().log);
    if (!reference && !log.warnings.empty()) {
        std::fprintf(stderr, "bench_resume: not resumed: %s\n", log.warnings.front().c_str());
        std::exit(2);
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = LEXIDECK_BENCH_ASSETS;
    int runs = 9;
    float think = 8;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc)
            assets = argv[++i];
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--think") == 0 && i + 1 < argc)
            think = std::max(0.0f, static_cast<float>(std::atof(argv[++i])));
        else {
            std::fprintf(stderr, "usage: bench_resume [--assets DIR] [--runs N] [--think SECONDS]\n");
            return 2;
        }
    }
    int cards = 0;
    int64_t frames = 0;
    const Store saved = PlaySlowly(assets, think, cards, frames);
    std::vector<double> resumed, reference;
    for (int i = 0; i < runs; ++i) {
        reference.push_back(TimedStart(assets, saved, true, frames));
        resumed.push_back(TimedStart(assets, saved, false, frames));
    }
    const double now = Median(resumed), ref = Median(reference);
    std::printf("level %d left unfinished after %d cards, a card every %.1f s: %lld frames (%.1f minutes)\n", kLevel,
                cards, static_cast<double>(think), static_cast<long long>(frames), static_cast<double>(frames) / 3600.0);
    std::printf("median milliseconds of the start over %d runs each\n", runs);
    std::printf("%-48s %10.1f\n", "reference: start into the level, frames run", ref);
    std::printf("%-48s %10.1f\n", "start resuming the level", now);
    std::printf("%-48s %10.2f\n", "ratio (resume / reference)", ref > 0 ? now / ref : 0);
    std::printf("%-48s %10.0f  (%s)\n", "goal: resume under this many ms", static_cast<double>(kGoalMs),
                now < kGoalMs ? "met" : "NOT met");
    return 0;
}
