// lexideck-server: the online leaderboard of the daily deal. It ranks runs it has played
// again itself, never a score a client claims.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <pthread.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/BoardServer.h"
#include "server/Database.h"

namespace {

// SIGINT and SIGTERM end the serving; they are taken by a thread of their own, so the
// server's threads are never interrupted by them.
std::thread StopOnSignal(BoardServer& server, sigset_t signals) {
    // The mask is copied but the server is held by reference, so the thread must be joined before
    // the server goes.
    return std::thread([&server, signals] {
        int signal = 0;
        sigwait(&signals, &signal);
        server.Stop();
    });
}

// The data files and the store are loaded before the port is bound, so a bad one ends with status
// 1 before a client can connect.
int Run(const ServerOptions& options) {
    if (auto fault = RunVerifier::Prepare(options.assets)) {
        std::fprintf(stderr, "lexideck-server: the game's data: %s\n", fault->c_str());
        return 1;
    }
    std::ifstream rotationFile(options.rotation, std::ios::binary);
    std::ostringstream rotationText;
    rotationText << rotationFile.rdbuf();
    DailyRotation::Read rotation = rotationFile ? DailyRotation::Parse(rotationText.str(), options.rotation)
                                                : DailyRotation::Read{std::nullopt, options.rotation + ": cannot be read"};
    if (!rotation.rotation) {
        std::fprintf(stderr, "lexideck-server: the daily deals: %s\n", rotation.fault.c_str());
        return 1;
    }
    std::ifstream denyFile(options.denyList, std::ios::binary);
    std::ostringstream denyText;
    denyText << denyFile.rdbuf();
    // Tests whether the file opened; an empty list passes.
    if (!denyFile) {
        std::fprintf(stderr, "lexideck-server: the deny list %s cannot be read\n", options.denyList.c_str());
        return 1;
    }
    std::unique_ptr<RunStore> store;
    try {
        store = std::make_unique<RunStore>(Database::Open(options.store));
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "lexideck-server: the store: %s\n", e.what());
        return 1;
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask, so it is set before the server and the stopper are made.
    // sigwait also needs the signals blocked, or their default action would end the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    BoardServer server(options, std::move(*rotation.rotation), NameFilter::FromDenyList(denyText.str()), std::move(store));
    const int port = server.Bind();
    if (port < 0) {
        std::fprintf(stderr, "lexideck-server: cannot listen on %s:%d\n", options.address.c_str(), options.port);
        return 1;
    }
    std::printf("lexideck-server: listening on %s:%d\n", options.address.c_str(), port);
    // Output to a pipe or file is buffered, and the line could otherwise sit there for as long as
    // Serve runs.
    std::fflush(stdout);
    std::thread stopper = StopOnSignal(server, signals);
    server.Serve();
    if (stopper.joinable()) {
        // If Serve returns without a signal, the stopper is still in sigwait and join would hang.
        // This wakes that thread alone; its Stop call still finds a live server, which is
        // destroyed only as Run returns.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    return 0;
}

}  // namespace

// Exit status: 0 for help or a normal end, 1 when Run cannot start, 2 for a bad command line.
int main(int argc, char** argv) {
    const ServerOptions::Parsed parsed =
        ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), LEXIDECK_SERVER_ASSETS);
    if (!parsed.options) {
        if (parsed.fault.empty()) {
            std::fputs(ServerOptions::Usage(), stdout);
            return 0;
        }
        std::fprintf(stderr, "lexideck-server: %s\n", parsed.fault.c_str());
        return 2;
    }
    return Run(*parsed.options);
}
