#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// lexideck-server's command line.
struct ServerOptions {
    std::string address = "127.0.0.1";
    int port = 8080;
    std::string store = "sqlite:lexideck-server.db";
    std::string assets;    // the game's assets: design data and word lists
    std::string rotation;  // the daily deals; default <assets>/daily/rotation.txt
    std::string denyList;  // the words no name may hold; default <assets>/leaderboard/name_deny.txt, the game's own
    std::string date;      // for tests: the server's clock starts at noon of this day; empty: the system's
    int64_t clockOffsetSeconds = 0;  // for tests only: the server's clock moved by this much
    // How long after its day's end a run dealt on that day (its ticket taken then) is still
    // taken: a daily begun before midnight may be finished after it.
    int dayGraceMinutes = 60;
    // The pages on other origins whose scripts may call the server (the browser game served
    // from elsewhere); "*" lets any. None by default: only same-origin pages and programs.
    std::vector<std::string> allowedOrigins;
    double addressPerMinute = 120;
    double installPerMinute = 10;
    int threads = 8;

    struct Parsed;
    static Parsed Parse(const std::vector<std::string>& args, const std::string& defaultAssets);
    static const char* Usage();
};

struct ServerOptions::Parsed {
    std::optional<ServerOptions> options;
    std::string fault;  // empty with no options: --help was asked for
};
