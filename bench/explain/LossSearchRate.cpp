// How often the search for one winning change finds one, on the lost games of the tuner's
// patient player (the strongest it has), and what the search costs in frames and time.
//
//   bench_loss_search [FIRST_LEVEL LAST_LEVEL SEEDS]   (default: levels 30 to 35, seeds 1 to 10)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GameRunner.h"
#include "HeadlessLevel.h"
#include "PatientPlayer.h"
#include "TunerSetup.h"
#include "WordOdds.h"
#include "content/LevelScene.h"
#include "data/GameDesignData.h"
#include "record/LossSearch.h"
#include "record/RecordStore.h"

int main(int argc, char** argv) {
    // The arguments count only when all three are given; with one or two the defaults stand, 6
    // levels by 10 seeds, so 60 games. A word that is no number reads as 0.
    const int first = argc > 3 ? std::atoi(argv[1]) : 30;
    const int last = argc > 3 ? std::atoi(argv[2]) : 35;
    const int seeds = argc > 3 ? std::atoi(argv[3]) : 10;
    const std::string assets = LEXIDECK_BENCH_ASSETS;
    if (auto fault = PrepareTunerGame(assets, assets + "/design.json", 1.0)) {
        std::fprintf(stderr, "bench_loss_search: %s\n", fault->c_str());
        return 2;
    }
    HeadlessLevel play(assets, 1.0f / 30.0f);
    const WordOdds odds(play.Words(), GameDesignData::Get().lettersInRarityOrder);
    PatientPlayer player(odds, false);
    GameRunner runner(play, odds, GameDesignData::Get().jokerCardPrice, GameDesignData::Get().undoPrice);
    int games = 0, lost = 0, found = 0, replayed = 0;
    long long frames = 0, lines = 0;
    double seconds = 0;
    for (int level = first; level <= last; ++level) {
        for (int seed = 1; seed <= seeds; ++seed) {
            ++games;
            if (runner.Play(player, level, static_cast<uint32_t>(seed)).won) continue;
            // A lost game without a record is left out of the lost count as well, so games minus
            // lost is not the number of wins.
            const RecordStore::Loaded loaded = RecordStore(play.Store()).Newest();
            if (!loaded.record) continue;
            ++lost;
            // The clock starts before the search is built, so its construction is timed, but
            // playing the game and loading its record are not.
            const auto start = std::chrono::steady_clock::now();
            LossSearch search(*loaded.record, [] { content::BuildLevelScene(); });
            // The condition is true at every call and the answer is read straight after, so the
            // whole search is meant to run in this one call.
            search.Advance([] { return true; });
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            frames += search.FramesRun();
            lines += search.LinesTried();
            // A search that tried no line still counts as lost and stays in the averages below.
            if (search.LinesTried() > 0) ++replayed;
            const bool won = search.Answer().state == LossAnswer::State::Found;
            found += won ? 1 : 0;
            std::printf("level %d seed %d: %s after %d lines, %lld frames\n", level, seed,
                        won ? "a change wins" : "no single change", search.LinesTried(),
                        static_cast<long long>(search.FramesRun()));
            // Shows each result as its search ends, even when output goes to a pipe or file.
            std::fflush(stdout);
        }
    }
    std::printf("%d games, %d lost (%d replayed); one change wins %d of the lost: %.1f%%\n", games, lost, replayed,
                found, lost ? 100.0 * found / lost : 0.0);
    // With 2 lost games, 60,000 frames and 3 s, this prints 30000 frames and 1.50 s a game, and
    // 50.0 us a frame.
    std::printf("per lost game: %.0f lines, %.0f frames, %.2f s (%.1f us a frame)\n", lost ? double(lines) / lost : 0.0,
                lost ? double(frames) / lost : 0.0, lost ? seconds / lost : 0.0,
                frames ? 1e6 * seconds / double(frames) : 0.0);
    return 0;
}
