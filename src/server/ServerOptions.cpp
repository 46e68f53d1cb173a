/*
 * Turns the command line into a ServerOptions, or into one line saying which option is wrong.
 * Parse takes the arguments as pairs of flag and value, hands each value to a small parser and
 * stops at the first bad one. Those parsers may write to their target even when they refuse the
 * text, which does no harm because Parse then drops the whole set. Paths that depend on the assets
 * directory are filled in last.
 */
#include "server/ServerOptions.h"

#include <cerrno>
#include <cstdlib>

#include "daily/DailyDate.h"

namespace {

// 100 * 366 * 86400 is 3,162,240,000 seconds, too large for 32 bits, hence the LL.
constexpr int64_t kMostOffset = 100LL * 366 * 24 * 3600;  // a century either way
// In minutes, so at most one day (1440).
constexpr int64_t kMostGrace = 24 * 60;

// Either part may be left out and keeps its earlier value: ":9000" changes only the port,
// "localhost" only the address.
bool ParseListen(const std::string& text, ServerOptions& o) {
    // The last colon splits the text, so the colons inside a bracketed IPv6 address stay with the
    // host.
    const size_t colon = text.rfind(':');
    std::string host = colon == std::string::npos ? text : text.substr(0, colon);
    const std::string port = colon == std::string::npos ? "" : text.substr(colon + 1);
    if (!port.empty()) {
        char* end = nullptr;
        const long p = std::strtol(port.c_str(), &end, 10);
        // A character left after the digits, as in "80x", refuses the port.
        if (*end || p < 0 || p > 65535) return false;
        o.port = static_cast<int>(p);
    }
    // "[::1]" becomes "::1"; the brackets only mark off the port.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (!host.empty()) o.address = host;
    return true;
}

bool ParseWhole(const std::string& text, int64_t lowest, int64_t highest, int64_t& value) {
    char* end = nullptr;
    // strtoll reports overflow only through errno and never clears it, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    // Empty text needs its own test: strtoll reads nothing from it, yet *end is then the
    // terminator, as after a whole number.
    return !text.empty() && !*end && errno == 0 && value >= lowest && value <= highest;
}

bool ParseRate(const std::string& text, double& rate) {
    char* end = nullptr;
    rate = std::strtod(text.c_str(), &end);
    // Fractions pass, so 0.5 means one request every two minutes; zero, negative numbers and NaN
    // fail the comparison.
    return !text.empty() && !*end && rate > 0;
}

// "*", or a scheme, "://" and a host (a port after it), without a path: what a browser sends
// as a page's Origin.
bool IsOrigin(const std::string& text) {
    if (text == "*") return true;
    const size_t scheme = text.find("://");
    if (scheme == std::string::npos || scheme == 0 || text.size() == scheme + 3) return false;
    return text.find('/', scheme + 3) == std::string::npos && text.find_first_of(" \r\n,") == std::string::npos;
}

}  // namespace

// The defaults in this text are written by hand, so a changed default has to be changed here too.
const char* ServerOptions::Usage() {
    return "usage: lexideck-server [--listen ADDRESS:PORT] [--store sqlite:PATH|postgresql://...]\n"
           "                       [--assets DIR] [--rotation FILE] [--deny-list FILE] [--day-grace MINUTES]\n"
           "                       [--address-rate N] [--install-rate N] [--threads N]\n"
           "                       [--date YYYY-MM-DD] [--clock-offset SECONDS]\n"
           "                       [--allow-origin ORIGIN]...\n"
           "  --listen        where to take requests (default 127.0.0.1:8080; port 0 picks a free one)\n"
           "  --store         the runs' database (default sqlite:lexideck-server.db)\n"
           "  --assets        the game's assets: design data and word lists\n"
           "  --rotation      the daily deals (default ASSETS/daily/rotation.txt)\n"
           "  --deny-list     the words no player's name may hold (default ASSETS/leaderboard/name_deny.txt,\n"
           "                  the list the game checks its names by)\n"
           "  --day-grace     minutes after a day's end in UTC during which a run of that day, dealt\n"
           "                  with a ticket taken that day, is still taken (default 60)\n"
           "  --date          for tests only: the server's clock starts at noon UTC of this day\n"
           "  --clock-offset  for tests only: the server's clock moved by this many seconds\n"
           "  --address-rate  requests a minute from one address (default 120)\n"
           "  --install-rate  runs a minute from one install id (default 10)\n"
           "  --threads       requests served at once (default 8)\n"
           "  --allow-origin  a page origin (scheme://host:port) whose scripts may call the server,\n"
           "                  as the browser game served from another address; repeatable, * for any\n";
}

// A repeated flag replaces its earlier value, except --allow-origin, which adds to the list.
ServerOptions::Parsed ServerOptions::Parse(const std::vector<std::string>& args, const std::string& defaultAssets) {
    ServerOptions o;
    int64_t whole = 0;
    o.assets = defaultAssets;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // No options and an empty fault together mean help was asked for; real errors carry a
        // text.
        if (flag == "--help" || flag == "-h") return {std::nullopt, ""};
        // Any last argument without a value ends here, known flag or not, hence the double
        // wording.
        if (i + 1 >= args.size()) return {std::nullopt, "unknown or incomplete option " + flag + " (see --help)"};
        // Moves past the value, so one that looks like a flag is still taken as a value.
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--listen") ok = ParseListen(value, o);
        else if (flag == "--store") o.store = value;
        else if (flag == "--assets") o.assets = value;
        else if (flag == "--rotation") o.rotation = value;
        else if (flag == "--deny-list") o.denyList = value;
        else if (flag == "--date") { o.date = value; ok = DailyDate::Parse(value).has_value(); }
        else if (flag == "--clock-offset") ok = ParseWhole(value, -kMostOffset, kMostOffset, o.clockOffsetSeconds);
        else if (flag == "--day-grace") { ok = ParseWhole(value, 0, kMostGrace, whole); o.dayGraceMinutes = static_cast<int>(whole); }
        else if (flag == "--address-rate") ok = ParseRate(value, o.addressPerMinute);
        else if (flag == "--install-rate") ok = ParseRate(value, o.installPerMinute);
        else if (flag == "--allow-origin") { ok = IsOrigin(value); o.allowedOrigins.push_back(value); }
        else if (flag == "--threads") { o.threads = std::atoi(value.c_str()); ok = o.threads > 0 && o.threads <= 256; }
        else return {std::nullopt, "unknown option " + flag + " (see --help)"};
        if (!ok) return {std::nullopt, "bad value for " + flag + ": " + value + " (see --help)"};
    }
    // Done after the loop so that --assets counts wherever it stands among the flags: "--assets
    // data" alone gives data/daily/rotation.txt, while a path given by --rotation is kept.
    if (o.rotation.empty()) o.rotation = o.assets + "/daily/rotation.txt";
    if (o.denyList.empty()) o.denyList = o.assets + "/leaderboard/name_deny.txt";
    return {o, ""};
}
