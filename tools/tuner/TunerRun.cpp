/*
 * Plays lists of games, in this process or shared among forked ones. A Table holds one headless
 * level with the word odds, the players and the runner built on it, and PlayJobs sends each job
 * through it in order. PlayJobsInWorkers has each child run PlayJobs on its share and send the raw
 * records through a pipe, from which the parent puts them back in job order. The design must be
 * installed before a Table is built, as its prices and letter order are read from there.
 */
#include "TunerRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ostream>
#include <stdexcept>

#include "CarefulPlayer.h"
#include "GameRunner.h"
#include "GreedyPlayer.h"
#include "HeadlessLevel.h"
#include "PatientPlayer.h"
#include "RandomPlayer.h"
#include "SlippingPlayer.h"
#include "WordOdds.h"
#include "data/GameDesignData.h"

// A slipping name is split at its first tilde and the part before it is built by a call to this
// same function. std::stoi throws if the part after it does not begin with a number.
std::unique_ptr<Player> MakePlayer(const std::string& name, const WordOdds& odds) {
    // "careful~30": the careful player slipping on three cards in ten (the rank tables' field).
    if (const size_t tilde = name.find('~'); tilde != std::string::npos)
        return std::make_unique<SlippingPlayer>(MakePlayer(name.substr(0, tilde), odds), std::stoi(name.substr(tilde + 1)));
    if (name == "random") return std::make_unique<RandomPlayer>();
    if (name == "greedy") return std::make_unique<GreedyPlayer>(odds);
    if (name == "careful") return std::make_unique<CarefulPlayer>(odds, false);
    if (name == "careful_joker") return std::make_unique<CarefulPlayer>(odds, true);
    if (name == "patient") return std::make_unique<PatientPlayer>(odds, false);
    if (name == "patient_joker") return std::make_unique<PatientPlayer>(odds, true);
    if (name == "patient_joker_no_undo") return std::make_unique<PatientPlayer>(odds, true, false);
    // An unknown name throws instead of giving null, so callers use the result without a test.
    throw std::invalid_argument("no player named " + name);
}

namespace {
// A headless level with the players of the run, all sharing what they know of the words.
struct Table {
    // Members are built in the order declared here: odds reads the words of play, and runner takes
    // both, so play must stay first and runner after odds.
    HeadlessLevel play;
    WordOdds odds;
    std::vector<std::unique_ptr<Player>> players;
    GameRunner runner;
    Table(const std::vector<std::string>& names, const TunerPlace& place)
        : play(place.assetsDir, place.frameSeconds),
          odds(play.Words(), GameDesignData::Get().lettersInRarityOrder),
          runner(play, odds, GameDesignData::Get().jokerCardPrice, GameDesignData::Get().undoPrice) {
        for (const std::string& n : names) players.push_back(MakePlayer(n, odds));
    }
};

bool WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        // write may take only part of the data, so the loop goes on from where it stopped.
        const ssize_t n = write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, size_t size) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        // A result of 0 means the pipe's write end is closed; a worker that ends early thus counts
        // as a failure.
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

std::vector<GameRecord> PlayJobs(const std::vector<TunerJob>& jobs, const std::vector<std::string>& players,
                                 const TunerPlace& place) {
    Table table(players, place);
    std::vector<GameRecord> out;
    out.reserve(jobs.size());
    for (const TunerJob& job : jobs) {
        // at() throws when a job's index is outside the list of player names.
        Player& player = *table.players.at(static_cast<size_t>(job.player));
        GameRecord r = job.ownPlayerSeed ? table.runner.Play(player, job.level, job.seed, job.playerSeed)
                                         : table.runner.Play(player, job.level, job.seed);
        // The runner is not told the player's index, so it is put into the record here.
        r.player = job.player;
        out.push_back(r);
    }
    return out;
}

// Each worker takes every n-th job and sends its records back once it is done; the
// dictionary and the design, read before the split, are shared.
std::vector<GameRecord> PlayJobsInWorkers(const std::vector<TunerJob>& jobs, const std::vector<std::string>& players,
                                          const TunerPlace& place, int workers) {
#if defined(__EMSCRIPTEN__)
    workers = 1;  // WebAssembly has no processes to fork: the tests under node play in this one
#endif
    // With one worker or fewer than two jobs there is nothing to share out, so no process is
    // started.
    if (workers <= 1 || jobs.size() < 2) return PlayJobs(jobs, players, place);
    const size_t n = static_cast<size_t>(workers);
    std::vector<int> pipes(n, -1);
    std::vector<pid_t> children(n, -1);
    for (size_t w = 0; w < n; ++w) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error(std::string("cannot start a worker: ") + std::strerror(errno));
        if (pid == 0) {
            close(fds[0]);
            std::vector<TunerJob> mine;
            // With 3 workers, worker 1 takes jobs 1, 4, 7 and so on; the parent reads back with
            // the same stride. A worker beyond the number of jobs has an empty share and sends
            // nothing.
            for (size_t i = w; i < jobs.size(); i += n) mine.push_back(jobs[i]);
            const std::vector<GameRecord> records = PlayJobs(mine, players, place);
            // The records cross the pipe as plain bytes, so GameRecord must stay trivially
            // copyable, with no strings, vectors or pointers in it.
            const bool ok = WriteAll(fds[1], records.data(), records.size() * sizeof(GameRecord));
            // _exit leaves out the exit handlers and the flushing of output buffers copied from
            // the parent, which could otherwise be written twice.
            _exit(ok ? 0 : 1);
        }
        // The parent must give up its write end, or its read would never see the end of the data
        // if the worker died.
        close(fds[1]);
        pipes[w] = fds[0];
        children[w] = pid;
    }
    std::vector<GameRecord> out(jobs.size());
    bool ok = true;
    for (size_t w = 0; w < n; ++w) {
        // Reading has to come before waitpid: a worker with more records than the pipe holds waits
        // in write until they are read, and would never exit.
        for (size_t i = w; i < jobs.size() && ok; i += n) ok = ReadAll(pipes[w], &out[i], sizeof(GameRecord));
        close(pipes[w]);
        int status = 0;
        waitpid(children[w], &status, 0);
        // Even a full set of records counts only if its worker also ended normally with status 0.
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (!ok) throw std::runtime_error("a worker stopped before sending all its games");
    return out;
}

void ReplayGame(int level, uint32_t seed, const std::vector<std::string>& players, const TunerPlace& place,
                std::ostream& out) {
    Table table(players, place);
    for (size_t p = 0; p < players.size(); ++p) {
        out << "Level " << level << ", seed " << seed << ", " << players[p] << " player:\n";
        // Passing the stream makes the runner write the moves; the record it returns is not needed
        // here.
        table.runner.Play(*table.players[p], level, seed, &out);
    }
}
