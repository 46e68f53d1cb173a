// The level tuner: plays levels of the design headless through the real level scene, by
// taps only, with a few kinds of player over many seeds, and prints how each level plays.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "DailyRotationMaker.h"
#include "LevelStats.h"
#include "RankTables.h"
#include "RecordReplay.h"
#include "RecordedGames.h"
#include "StarsMaker.h"
#include "SteadyWinner.h"
#include "TableWriter.h"
#include "TunerOptions.h"
#include "TunerRun.h"
#include "TunerSetup.h"
#include "data/GameDesignData.h"

namespace {
// Both values are constants, so the walk count and starting seed stay the same from one run of the
// tuner to the next.
constexpr int kSteadyWalks = 2000;
constexpr uint32_t kSteadySeed = 1;

// Jobs are nested level, then player, then seed, and Summarise relies on this order. With 2
// levels, 3 players and 10 seeds there are 60 jobs, and seed 1 of the third player on the second
// level is at index 30 + 20 = 50. A job holds the player's index in o.players, not the name, and
// seeds start at 1.
std::vector<TunerJob> MakeJobs(const TunerOptions& o) {
    std::vector<TunerJob> jobs;
    for (int level : o.levels)
        for (int p = 0; p < static_cast<int>(o.players.size()); ++p)
            for (int seed = 1; seed <= o.seeds; ++seed) jobs.push_back({level, p, static_cast<uint32_t>(seed)});
    return jobs;
}

// Cuts the records into runs of o.seeds by position alone, without looking at a record's level or
// player. The records must therefore keep the order of MakeJobs and number levels x players x
// seeds, or the slices would mix players or run past the end.
std::vector<std::vector<LevelStats>> Summarise(const TunerOptions& o, const std::vector<GameRecord>& records) {
    std::vector<std::vector<LevelStats>> stats;
    const size_t perPlayer = static_cast<size_t>(o.seeds);
    size_t next = 0;
    for (int level : o.levels) {
        std::vector<LevelStats> row;
        for (const std::string& player : o.players) {
            // With 10 seeds the second player's games on the first level are records 10 to 19;
            // next then moves to 20.
            std::vector<GameRecord> games(records.begin() + static_cast<long>(next),
                                          records.begin() + static_cast<long>(next + perPlayer));
            next += perPlayer;
            row.push_back(LevelStats::Of(level, player, games));
        }
        stats.push_back(std::move(row));
    }
    return stats;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so a write that fails only at the end, as on a full disk, still
    // shows in the test below. A failed open also ends up there, since the stream stays in its
    // failed state.
    out.close();
    if (!out) std::fprintf(stderr, "lexideck-tuner: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

std::string GamesCsv(const TunerOptions& o, const std::vector<GameRecord>& records) {
    std::ostringstream out;
    out << "level,player,seed,won,cards_left,words,blackouts,dead_run,jokers\n";
    for (const GameRecord& r : records)
        out << r.level << "," << o.players.at(static_cast<size_t>(r.player)) << "," << r.seed << "," << r.won << ","
            << r.cardsLeft << "," << r.words << "," << r.blackouts << "," << r.longestDeadRun << "," << r.jokers << "\n";
    return out.str();
}

// The walks of a steady winner, when the run played the patient players on every level from
// the first on; none otherwise.
std::vector<SteadyWinnerLevel> WalkSteadyWinner(const TunerOptions& o, const std::vector<GameRecord>& records) {
    // -1 marks a player who did not take part, and both are needed for the walks.
    int without = -1, with = -1;
    for (size_t p = 0; p < o.players.size(); ++p) {
        if (o.players[p] == "patient") without = static_cast<int>(p);
        if (o.players[p] == "patient_joker") with = static_cast<int>(p);
    }
    // The levels must be exactly 1, 2, 3 and so on, in order: {1, 2, 3} passes, {2, 3} and {1, 3}
    // give no walks. The indexing by level - 1 below depends on it.
    for (size_t i = 0; i < o.levels.size(); ++i)
        if (o.levels[i] != static_cast<int>(i + 1)) return {};
    if (without < 0 || with < 0) return {};
    std::vector<std::vector<GameRecord>> games(o.levels.size()), jokerGames(o.levels.size());
    // Games of players other than these two are passed over.
    for (const GameRecord& r : records) {
        const size_t level = static_cast<size_t>(r.level - 1);
        if (r.player == without) games.at(level).push_back(r);
        if (r.player == with) jokerGames.at(level).push_back(r);
    }
    const GameDesignData& design = GameDesignData::Get();
    return SteadyWinner(std::move(games), std::move(jokerGames), design.jokerCardPrice, design.scorePerWord,
                        design.undoPrice)
        .Walk(kSteadyWalks, kSteadySeed);
}

// Gives nullopt only when the file cannot be opened; an empty file gives an empty string, which
// the caller can tell apart.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int MakeRankTables(const TunerOptions& o, const TunerPlace& place) {
    const std::filesystem::path dir = o.rankTablesDir;
    std::error_code ec;
    // The error_code overload does not throw, and a directory that already exists is not an error.
    std::filesystem::create_directories(dir, ec);
    if (o.rotationFile.empty())
        return RankTables::MakeLevelTables(o.levels, o.fieldSize, place, o.workers, (dir / "levels.txt").string(),
                                           std::cout, std::cerr);
    const auto text = ReadFile(o.rotationFile);
    // Preset for the case where ReadFile fails and ReadRotation is never called; otherwise
    // ReadRotation gets the string to put its own fault in.
    std::string fault = "cannot read " + o.rotationFile;
    const auto deals = text ? RankTables::ReadRotation(*text, fault) : std::nullopt;
    if (!deals) {
        std::fprintf(stderr, "lexideck-tuner: %s\n", fault.c_str());
        return 2;
    }
    return RankTables::MakeDailyTables(*deals, o.fieldSize, place, o.workers, (dir / "daily.txt").string(), std::cout,
                                       std::cerr);
}

// Works from the single records, not the summaries. With no picks it returns before the file is
// opened, so an earlier rotation stays as it was.
int WriteDailyRotation(const TunerOptions& o, const std::vector<GameRecord>& records) {
    const std::vector<DailyRotationMaker::Pick> picks = DailyRotationMaker::Choose(records);
    if (picks.empty()) {
        std::fprintf(stderr, "lexideck-tuner: no level played fits the daily's difficulty\n");
        return 1;
    }
    if (!WriteFile(o.dailyRotationFile, DailyRotationMaker::RotationText(picks, o.seeds))) return 1;
    std::cout << DailyRotationMaker::Table(picks, o.seeds);
    return 0;
}

int WriteStars(const TunerOptions& o, const std::vector<std::vector<LevelStats>>& stats) {
    std::vector<LevelStats> patient;
    // The first entry of each row is the patient player because main reduces o.players to that one
    // before the jobs are made.
    for (const std::vector<LevelStats>& level : stats) patient.push_back(level.front());
    const std::string text = StarsMaker::Text(patient);
    if (!WriteFile(o.starsFile, text)) return 1;
    std::cout << text;
    return 0;
}

int Unsettled(const std::vector<GameRecord>& records) {
    int n = 0;
    for (const GameRecord& r : records) n += !r.settled;
    return n;
}
}  // namespace

// Exit code 2 stands for bad options or a failed setup, 1 for a failure while playing or writing.
// The modes are tested in turn and the first one asked for ends the run, so the order of the tests
// decides which wins when several are given.
int main(int argc, char** argv) {
    TunerOptions o;
    if (auto fault = TunerOptions::Parse(argc, argv, o)) {
        std::fprintf(stderr, "lexideck-tuner: %s\n%s", fault->c_str(), TunerOptions::kUsage);
        return 2;
    }
    if (o.help) {
        std::fputs(TunerOptions::kUsage, stdout);
        return 0;
    }
    // The assets directory has to be settled first, because the default design path is built from
    // it.
    if (o.assetsDir.empty()) o.assetsDir = LEXIDECK_SOURCE_ASSETS;
    if (o.designFile.empty()) o.designFile = (std::filesystem::path(o.assetsDir) / "design.json").string();
    if ((!o.replayFile.empty() || !o.recordGamesDir.empty()) && o.deckScale != 1.0) {
        std::fprintf(stderr, "lexideck-tuner: a record plays on the design as it is: --deck-scale cannot go with it\n");
        return 2;
    }
    // Has to run before the design is read through GameDesignData::Get below.
    if (auto fault = PrepareTunerGame(o.assetsDir, o.designFile, o.deckScale)) {
        std::fprintf(stderr, "lexideck-tuner: %s\n", fault->c_str());
        return 2;
    }
    const auto& levels = GameDesignData::Get().levels;
    // No levels named means all of them, numbered from 1.
    if (o.levels.empty())
        for (size_t i = 1; i <= levels.size(); ++i) o.levels.push_back(static_cast<int>(i));
    const TunerPlace place{o.assetsDir, o.frameSeconds};
    if (!o.replayFile.empty()) return ReplayRecordFile(o.replayFile, o.assetsDir, std::cout, std::cerr);
    if (!o.recordGamesDir.empty()) return RecordedGames::RecordAll(o.recordGamesDir, o.assetsDir, std::cout, std::cerr);
    if (o.replay) {
        ReplayGame(o.replay->first, o.replay->second, o.players, place, std::cout);
        return 0;
    }
    // hardware_concurrency may return 0 when the count is unknown; the max keeps at least one
    // worker, which the division by o.workers at the end also needs.
    if (o.workers <= 0) o.workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (!o.rankTablesDir.empty()) return MakeRankTables(o, place);

    // Replaces any players asked for, and must come before MakeJobs so that jobs, records and
    // summaries agree on the single player.
    if (!o.dailyRotationFile.empty() || !o.starsFile.empty()) o.players = {"patient"};
    const std::vector<TunerJob> jobs = MakeJobs(o);
    const auto start = std::chrono::steady_clock::now();
    std::vector<GameRecord> records;
    try {
        records = PlayJobsInWorkers(jobs, o.players, place, o.workers);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lexideck-tuner: %s\n", e.what());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (!o.dailyRotationFile.empty()) return WriteDailyRotation(o, records);
    const auto stats = Summarise(o, records);
    if (!o.starsFile.empty()) return WriteStars(o, stats);
    std::vector<const LevelData*> played;
    // A level beyond the last takes the last level's data: with 12 levels, level 15 gives min(15,
    // 12) - 1 = index 11.
    for (int level : o.levels) played.push_back(&levels.at(static_cast<size_t>(std::min<int>(level, static_cast<int>(levels.size())) - 1)));
    // Built in memory so that the console and the table file get the same text.
    std::ostringstream table;
    TableWriter::Markdown(table, stats, played, WalkSteadyWinner(o, records));
    std::cout << table.str();
    if (!o.tableFile.empty() && !WriteFile(o.tableFile, table.str())) return 1;
    if (!o.csvFile.empty()) {
        std::ostringstream csv;
        TableWriter::Csv(csv, stats);
        if (!WriteFile(o.csvFile, csv.str())) return 1;
    }
    if (!o.gamesFile.empty() && !WriteFile(o.gamesFile, GamesCsv(o, records))) return 1;
    // Goes to stderr, apart from the table on stdout, and leaves the exit code at 0.
    if (int stuck = Unsettled(records))
        std::fprintf(stderr, "lexideck-tuner: %d games stopped waiting for the level and count as lost\n", stuck);
    // Guards against dividing by a zero duration. For example, 6000 games in 12 seconds on 4
    // workers print as 500 a second and 125 per worker.
    const double rate = seconds > 0 ? static_cast<double>(records.size()) / seconds : 0;
    std::printf("\n%zu games in %.1f s: %.0f games a second on %d worker%s (%.0f a second per worker)\n",
                records.size(), seconds, rate, o.workers, o.workers == 1 ? "" : "s", rate / o.workers);
    return 0;
}
