// The leaderboard server under load on loopback, in this process, pinned to one core:
//  - verified runs a second: the client takes a ticket and posts a winning record, which the
//    server plays again and ranks; against the reference of the same cycle with a record of
//    another deal, refused before it is played (all the HTTP, JSON and store work, no replay).
//    Goal: 300 runs a second a core.
//  - with --postgresql URL: 1 M runs bulk-loaded into that database with COPY, then the p99
//    of board queries (the top ten, and the ten around a name) against the same queries of a
//    day with no runs. Goal: 10 ms. bench/server/board_p99.sh starts a PostgreSQL of its own.
//
//   bench_server [--assets DIR] [--runs N] [--postgresql URL] [--board-runs N] [--queries N]
#include <httplib.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/BoardServer.h"
#include "daily/DailyDate.h"
#include "server/PostgresDatabase.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kGoalRunsPerSecond = 300;
constexpr double kGoalBoardMs = 10;
const std::string kDay = "2027-01-01";

struct Options {
    std::string assets = LEXIDECK_BENCH_ASSETS;
    std::string recorded = LEXIDECK_BENCH_RECORDED;
    int runs = 600;
    std::string postgresql;
    int boardRuns = 1000000;
    int queries = 2000;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void PinToOneCore() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
}

// A server of this process on a free loopback port, serving from a thread of its own.
struct LocalServer {
    LocalServer(const Options& o, const std::string& store) {
        ServerOptions options;
        options.port = 0;
        options.assets = o.assets;
        options.date = kDay;
        options.addressPerMinute = 1e9;
        options.installPerMinute = 1e9;
        options.threads = 2;
        server = std::make_unique<BoardServer>(options, *DailyRotation::Parse("3 1\n", "rotation").rotation,
                                               NameFilter::FromDenyList(""),
                                               std::make_unique<RunStore>(Database::Open(store)));
        port = server->Bind();
        thread = std::thread([this] { server->Serve(); });
    }
    ~LocalServer() {
        server->Stop();
        thread.join();
    }
    std::unique_ptr<BoardServer> server;
    int port = -1;
    std::thread thread;
};

// Runs a second for `runs` cycles of a ticket taken and a record posted; `expected` is the
// status every post must get.
double RunsPerSecond(int port, const std::string& record, int runs, int firstInstall, int expected) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const auto start = Clock::now();
    for (int i = 0; i < runs; ++i) {
        const auto daily = client.Get("/v1/daily");
        if (!daily || daily->status != 200) std::exit(2);
        const std::string ticket = nlohmann::json::parse(daily->body)["ticket"];
        char install[32];
        std::snprintf(install, sizeof install, "bench-install-%08d", firstInstall + i);
        const nlohmann::json body = {{"record", record}, {"ticket", ticket}, {"install", install},
                                     {"name", "Bench"}, {"date", kDay}};
        const auto posted = client.Post("/v1/runs", body.dump(), "application/json");
        if (!posted || posted->status != expected) {
            std::fprintf(stderr, "bench_server: a post got %d: %s\n", posted ? posted->status : -1,
                         posted ? posted->body.c_str() : "no answer");
            std::exit(2);
        }
    }
    return runs / std::chrono::duration<double>(Clock::now() - start).count();
}

void VerifiedRuns(const Options& o, const std::filesystem::path& folder) {
    LocalServer local(o, "sqlite:" + (folder / "runs.db").string());
    const std::string won = ReadFile(o.recorded + "/won.record");
    const std::string otherDeal = ReadFile(o.recorded + "/lost.record");
    RunsPerSecond(local.port, won, 20, 0, 200);  // warm up
    const double reference = RunsPerSecond(local.port, otherDeal, o.runs, 1000000, 422);
    const double verified = RunsPerSecond(local.port, won, o.runs, 2000000, 200);
    std::printf("verified runs a second on one core: %.0f (goal %.0f: %s); the same cycle refused before its replay: "
                "%.0f a second, %.2f times as many\n",
                verified, kGoalRunsPerSecond, verified >= kGoalRunsPerSecond ? "met" : "NOT met", reference,
                reference / verified);
}

// 1 M runs of one day with varied results, loaded with COPY, and the day's counts a rank.
void LoadBoard(const std::string& url, int runs) {
    PostgresDatabase db(url);
    db.Query("DELETE FROM runs", {});
    db.Query("DELETE FROM board_counts", {});
    std::string lines;
    lines.reserve(static_cast<size_t>(runs) * 64);
    uint32_t x = 12345;
    for (int i = 0; i < runs; ++i) {
        x = x * 1664525u + 1013904223u;
        RunResult r{(x >> 31) != 0, static_cast<int>((x >> 8) % 8), static_cast<int>((x >> 12) % 40),
                    static_cast<int>((x >> 20) % 3), 0};
        char line[128];
        std::snprintf(line, sizeof line, "%s\tload-install-%08d\tPlayer%d\t%d\t%d\t%d\t%d\t%d\t%lld\n", kDay.c_str(), i,
                      i, r.won, r.words, r.cardsLeft, r.jokers, r.words * 50, static_cast<long long>(r.RankKey()));
        lines += line;
    }
    db.CopyIn("COPY runs (day, install, name, won, words, cards_left, jokers, score, rank_key) FROM STDIN", lines);
    db.Query("INSERT INTO board_counts (day, rank_key, runs) SELECT day, rank_key, COUNT(*) FROM runs GROUP BY day, rank_key",
             {});
    db.Query("ANALYZE", {});
}

struct Latency {
    double p50 = 0, p99 = 0;
};

Latency QueryMs(httplib::Client& client, const std::vector<std::string>& paths, int queries) {
    std::vector<double> ms;
    for (int i = 0; i < queries; ++i) {
        const auto start = Clock::now();
        const auto res = client.Get(paths[static_cast<size_t>(i) % paths.size()].c_str());
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!res || res->status != 200) {
            std::fprintf(stderr, "bench_server: a board query got %d\n", res ? res->status : -1);
            std::exit(2);
        }
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[static_cast<size_t>(0.99 * (ms.size() - 1))]};
}

void BoardQueries(const Options& o) {
    LocalServer local(o, o.postgresql);  // makes the schema
    const auto start = Clock::now();
    LoadBoard(o.postgresql, o.boardRuns);
    std::printf("%d runs loaded with COPY in %.1f s\n", o.boardRuns,
                std::chrono::duration<double>(Clock::now() - start).count());
    httplib::Client client("127.0.0.1", local.port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::vector<std::string> full, empty;
    for (int i = 0; i < 64; ++i) {
        const std::string name = "Player" + std::to_string((i * 15485863) % o.boardRuns);
        full.push_back("/v1/boards/daily/" + kDay + (i % 2 ? "?around=" + name : "?limit=10"));
        empty.push_back("/v1/boards/daily/2027-01-05?limit=10");
    }
    QueryMs(client, full, 100);  // warm up
    const Latency reference = QueryMs(client, empty, o.queries);
    const Latency board = QueryMs(client, full, o.queries);
    std::printf("board query p99 with %d runs in PostgreSQL: %.2f ms, median %.2f (goal %.0f ms: %s); a day with no "
                "runs: p99 %.2f ms, median %.2f; %.2f times as long at the p99\n",
                o.boardRuns, board.p99, board.p50, kGoalBoardMs, board.p99 <= kGoalBoardMs ? "met" : "NOT met",
                reference.p99, reference.p50, board.p99 / reference.p99);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--assets") o.assets = value;
        else if (flag == "--runs") o.runs = std::max(1, std::stoi(value));
        else if (flag == "--postgresql") o.postgresql = value;
        else if (flag == "--board-runs") o.boardRuns = std::max(1, std::stoi(value));
        else if (flag == "--queries") o.queries = std::max(1, std::stoi(value));
        else {
            std::fprintf(stderr, "usage: bench_server [--assets DIR] [--runs N] [--postgresql URL] [--board-runs N] [--queries N]\n");
            return 2;
        }
    }
    if (auto fault = RunVerifier::Prepare(o.assets)) {
        std::fprintf(stderr, "bench_server: %s\n", fault->c_str());
        return 2;
    }
    PinToOneCore();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("lexideck-bench-server-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    VerifiedRuns(o, folder);
    if (!o.postgresql.empty()) BoardQueries(o);
    std::filesystem::remove_all(folder);
    return 0;
}
