#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "daily/DailyRotation.h"
#include "leaderboard/NameFilter.h"
#include "server/RateLimiter.h"
#include "server/RunStore.h"
#include "server/RunVerifier.h"
#include "server/ServerClock.h"
#include "server/ServerOptions.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// The HTTP side of the leaderboard server: the routes, their checks and their answers, all
// JSON. Every refusal is a 4xx with {"error": "<one line>"}.
//   GET    /v1/daily                   the server's day, its deal and a ticket to play it
//   POST   /v1/runs                    a run's record, replayed and ranked (RunSubmission)
//   GET    /v1/boards/daily/DATE       ?top or ?around=NAME, with ?limit=N
//   DELETE /v1/players/INSTALL         that install's runs deleted
//   OPTIONS /v1/...                    a browser's preflight, answered for --allow-origin pages
class BoardServer {
public:
    BoardServer(const ServerOptions& options, DailyRotation rotation, NameFilter names, std::unique_ptr<RunStore> store);
    ~BoardServer();

    // Binds; the port bound (a free one for port 0), or -1.
    int Bind();
    // Serves until Stop.
    void Serve();
    void Stop();

private:
    void Route();
    void Daily(const httplib::Request& req, httplib::Response& res);
    void PostRun(const httplib::Request& req, httplib::Response& res);
    void Board(const httplib::Request& req, httplib::Response& res);
    void DeletePlayer(const httplib::Request& req, httplib::Response& res);
    bool InGrace(int32_t day) const;
    void AllowOrigin(const httplib::Request& req, httplib::Response& res) const;

    ServerOptions _options;
    ServerClock _clock;
    DailyRotation _rotation;
    NameFilter _names;
    std::unique_ptr<RunStore> _store;
    RunVerifier _verifier;
    RateLimiter _perAddress;
    RateLimiter _perInstall;
    std::unique_ptr<httplib::Server> _http;
    std::atomic<unsigned> _dailies{0};
};
