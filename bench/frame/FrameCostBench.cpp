// Times the engine's own work a frame on a level left alone (the tenth, four rows, a few
// seconds after it starts): the frame's logic and building its draw list, with the per-frame
// walks answered from per-kind lists and remembered until the tree changes and placements
// kept until something moves, against the reference that walks the whole tree every frame
// and works every placement out at each use. The two ways take turns frame by frame on the
// same level.
//
//   bench_frame_cost [--assets DIR] [--frames N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/BenchServices.h"
#include "content/GameSetup.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "drawing/FrameDrawer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

struct Timings {
    std::vector<double> logic, build;
};

// One frame of the level, its logic and its draw list timed.
void TimedFrame(engine::Engine& engine, engine::draw::FrameDrawer& drawer, Timings& into) {
    const float step = 1.0f / 60.0f;
    auto start = Clock::now();
    engine.Frame(step, step);
    into.logic.push_back(MicrosecondsSince(start));
    start = Clock::now();
    drawer.Build(engine);
    into.build.push_back(MicrosecondsSince(start));
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = LEXIDECK_BENCH_ASSETS;
    int frames = 2000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc)
            assets = argv[++i];
        else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            frames = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: bench_frame_cost [--assets DIR] [--frames N]\n");
            return 2;
        }
    }
    engine::Engine engine;
    engine.SetScreenSize(540, 960);
    bench::InstallServices(engine, assets);
    engine::draw::FrameDrawer drawer(assets, engine.services().log.get());
    if (content::SetUpGame(engine, assets) != 0) return 2;
    engine::HeadlessRunner run(engine);
    run.Step(2);
    engine.LoadScene("Level");
    run.RunSeconds(4.0f);

    Timings walked, remembered;
    for (int i = 0; i < frames; ++i) {
        engine.SetRememberWalks(false);
        engine::RectTransform::SetKeepPlacements(false);
        TimedFrame(engine, drawer, walked);
        engine.SetRememberWalks(true);
        engine::RectTransform::SetKeepPlacements(true);
        TimedFrame(engine, drawer, remembered);
    }
    auto ratio = [](double reference, double now) { return now > 0 ? reference / now : 0; };
    const double walkedLogic = Median(walked.logic), rememberedLogic = Median(remembered.logic);
    const double walkedBuild = Median(walked.build), rememberedBuild = Median(remembered.build);
    std::printf("median microseconds a frame over %d frames each, level left alone at 540x960\n", frames);
    std::printf("%-48s %10.1f\n", "logic, tree walked, placements worked out", walkedLogic);
    std::printf("%-48s %10.1f\n", "logic, walks listed and remembered, kept", rememberedLogic);
    std::printf("%-48s %10.2f\n", "ratio (reference / now)", ratio(walkedLogic, rememberedLogic));
    std::printf("%-48s %10.1f\n", "draw list, placements worked out", walkedBuild);
    std::printf("%-48s %10.1f\n", "draw list, placements kept", rememberedBuild);
    std::printf("%-48s %10.2f\n", "ratio (reference / now)", ratio(walkedBuild, rememberedBuild));
    return 0;
}
