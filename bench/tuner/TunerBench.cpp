// Times the level tuner on one core: games of the shipped campaign played through the real
// level scene by the careful and the random player, against a reference run in the same
// process, building each level without playing it. Prints the games a second of each and
// how many level builds one game costs.
//
//   bench_tuner [--assets DIR] [google benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/MedianCollector.h"
#include "CarefulPlayer.h"
#include "GameRunner.h"
#include "HeadlessLevel.h"
#include "RandomPlayer.h"
#include "TunerSetup.h"
#include "WordOdds.h"
#include "data/GameDesignData.h"

namespace {

std::string g_assets = LEXIDECK_BENCH_ASSETS;
constexpr float kFrame = 1.0f / 30.0f;

struct Bench {
    HeadlessLevel play{g_assets, kFrame};
    WordOdds odds{play.Words(), GameDesignData::Get().lettersInRarityOrder};
    GameRunner runner{play, odds, GameDesignData::Get().jokerCardPrice, GameDesignData::Get().undoPrice};
    int levels = static_cast<int>(GameDesignData::Get().levels.size());
    uint32_t next = 0;
    // Every level in turn with a new seed, so one run covers the whole campaign.
    std::pair<int, uint32_t> NextGame() {
        ++next;
        return {static_cast<int>(next % static_cast<uint32_t>(levels)) + 1, next};
    }
};
Bench* g = nullptr;

void BM_Careful(benchmark::State& state) {
    CarefulPlayer player(g->odds, false);
    for (auto _ : state) {
        auto [level, seed] = g->NextGame();
        benchmark::DoNotOptimize(g->runner.Play(player, level, seed).won);
    }
}

void BM_Random(benchmark::State& state) {
    RandomPlayer player;
    for (auto _ : state) {
        auto [level, seed] = g->NextGame();
        benchmark::DoNotOptimize(g->runner.Play(player, level, seed).won);
    }
}

// The reference: the same levels built and brought to their first move, nothing played.
void BM_BuildOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto [level, seed] = g->NextGame();
        g->play.Start(level, seed, 0);
        benchmark::DoNotOptimize(g->play.DeckCount());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = bench::TakeAssetsFlag(argc, argv, g_assets);
    if (auto fault = PrepareTunerGame(g_assets, g_assets + "/design.json", 1.0)) {
        std::fprintf(stderr, "bench_tuner: %s\n", fault->c_str());
        return 2;
    }
    g = new Bench;

    for (auto [name, fn] : {std::pair{"careful", &BM_Careful}, {"random", &BM_Random}, {"build", &BM_BuildOnly}})
        benchmark::RegisterBenchmark(name, fn)->Repetitions(5)->ReportAggregatesOnly()->MinTime(0.5)->Unit(
            benchmark::kMillisecond);

    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    bench::MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double careful = reporter.medianNs["careful"], random = reporter.medianNs["random"];
    const double build = reporter.medianNs["build"];
    auto perSecond = [](double ns) { return ns > 0 ? 1e9 / ns : 0.0; };
    std::printf("\n%-10s %14s %16s\n", "player", "games a second", "builds a game");
    std::printf("%-10s %14.0f %16.1f\n", "careful", perSecond(careful), build > 0 ? careful / build : 0.0);
    std::printf("%-10s %14.0f %16.1f\n", "random", perSecond(random), build > 0 ? random / build : 0.0);
    std::printf("one core, careful player: %.0f games a second (each costs %.1f level builds)\n", perSecond(careful),
                build > 0 ? careful / build : 0.0);
    benchmark::Shutdown();
    delete g;
    return 0;
}
