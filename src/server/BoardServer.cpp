/*
 * Answers the leaderboard's HTTP calls by passing each request through rate limits and input
 * checks before it reaches the store. A game starts with a ticket from Daily, stored under the
 * server's day; PostRun later takes that ticket back, replays the run's record against the same
 * day's deal and ranks the result. Handlers run on a pool of threads and share the store, the
 * clock, the limiters and the ticket counter. The constructor sets up the routes, then Bind must
 * succeed before Serve, which blocks its thread until Stop is called from elsewhere.
 */
#include "server/BoardServer.h"

#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "daily/DailyDate.h"
#include "server/RunSubmission.h"

namespace {

using nlohmann::json;

constexpr int kDefaultTop = 10;
// Used with ?around, where the limit is handed to the store's Around instead of Top.
constexpr int kDefaultReach = 5;
constexpr int kMostLines = 100;
// Old tickets are cleared on every 256th call of Daily, so no timer or extra thread is needed.
constexpr unsigned kTicketSweepEvery = 256;
// A ticket is of use from its day's start to the day's end and the grace after it.
constexpr int64_t kTicketSeconds = 2 * ServerClock::kSecondsADay;

void Answer(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// The inner braces make a JSON object with one key, the shape every refusal shares.
void Refuse(httplib::Response& res, int status, const std::string& why) { Answer(res, status, {{"error", why}}); }

// 128 bits from the system's random source: a ticket nobody can guess.
std::string NewTicket() {
    std::random_device random;
    std::string ticket;
    // Four draws of 32 bits give 32 hex digits. The zero padding keeps the length fixed: a draw of
    // 255 becomes "000000ff", which with its end mark fills the nine chars of part.
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        ticket += part;
    }
    return ticket;
}

json LineJson(const BoardLine& line) {
    return {{"rank", line.rank},          {"name", line.name},
            {"won", line.result.won},     {"words", line.result.words},
            {"cardsLeft", line.result.cardsLeft}, {"jokers", line.result.jokers},
            {"score", line.result.score}};
}

// A limit of 1 to kMostLines, or the default when there is none; 0 for a bad one.
int LimitOf(const httplib::Request& req, int fallback) {
    if (!req.has_param("limit")) return fallback;
    const std::string text = req.get_param_value("limit");
    // The length is checked before std::stoi, which would throw on a number too large for an int.
    // Signs and spaces are refused too; "007" passes as 7, while "101" passes here and fails the
    // range below.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    const int n = std::stoi(text);
    return n >= 1 && n <= kMostLines ? n : 0;
}

// Texts for refusals that no handler worded itself, such as an unknown route or a body over the
// limit.
const char* StatusLine(int status) {
    switch (status) {
        case 400: return "the request is not one the server reads";
        case 404: return "no such route";
        case 405: return "that method is not served here";
        case 408: return "the request took too long to arrive";
        case 413: return "the request is too large";
        case 414: return "the address is too long";
        case 429: return "too many requests; try again later";
        default: return status >= 500 ? "the server failed; try again later" : "the request is refused";
    }
}

}  // namespace

// Both limiters take a rate per minute and a quarter of it with a floor: 120 a minute for an
// address gives 30, while 20 gives 10 and not 5. Route comes last because it needs _http, and its
// handlers keep this pointer, so the object must stay in place while it serves.
BoardServer::BoardServer(const ServerOptions& options, DailyRotation rotation, NameFilter names,
                         std::unique_ptr<RunStore> store)
    : _options(options),
      _clock(DailyDate::Parse(options.date), options.clockOffsetSeconds),
      _rotation(std::move(rotation)),
      _names(std::move(names)),
      _store(std::move(store)),
      _verifier(options.assets),
      _perAddress(options.addressPerMinute, std::max(10.0, options.addressPerMinute / 4)),
      _perInstall(options.installPerMinute, std::max(3.0, options.installPerMinute / 4)),
      _http(std::make_unique<httplib::Server>()) {
    Route();
}

// Defined here because httplib::Server is only declared in the header, and unique_ptr needs the
// whole type to delete it.
BoardServer::~BoardServer() = default;

// A run of a day that has ended is still taken for a while, if its ticket was taken on its
// day: a daily dealt at 23:55 may be finished after midnight.
bool BoardServer::InGrace(int32_t day) const {
    // With a grace of 30 minutes a day's runs are taken until just before 00:30 of the next day.
    // The test is true for the current day as well, so PostRun asks it only about late runs.
    return _clock.Now() < ServerClock::EndOf(day) + int64_t{_options.dayGraceMinutes} * 60;
}

void BoardServer::Route() {
    httplib::Server& http = *_http;
    const int threads = _options.threads;
    // The server owns and deletes the pool it gets here. The thread count is copied into the
    // lambda, which is called later, when serving starts.
    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    http.set_payload_max_length(RunSubmission::kMostBodyBytes);
    // A connection holds a pool thread while it is served, so short timeouts and a cap on requests
    // per connection stop slow or idle clients from using up the pool.
    http.set_read_timeout(5, 0);
    http.set_write_timeout(5, 0);
    http.set_keep_alive_max_count(100);
    // Answers go out at once: with Nagle and delayed acknowledgements a small answer waits.
    http.set_tcp_nodelay(true);
    // The address is used for the rate limit alone and never stored.
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        // The origin headers go on before the rate check, so that a page can read a 429 as well.
        // Preflights pass through here too and count against the address.
        AllowOrigin(req, res);
        if (_perAddress.Allow(req.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
        Refuse(res, 429, StatusLine(429));
        return httplib::Server::HandlerResponse::Handled;
    });
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Handlers that refuse have already written their reason; only an answer without a body
        // gets the general text.
        if (res.body.empty()) Refuse(res, res.status, StatusLine(res.status));
    });
    // An exception that leaves a handler, such as a DatabaseError, ends as a 503 in JSON, and the
    // exception's own text is not sent.
    http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Refuse(res, 503, "the store failed; try again later");
    });
    // A browser asks before it sends a JSON body or a DELETE from another origin.
    http.Options(R"(/v1/.*)", [](const auto&, auto& res) { res.status = 204; });
    http.Get("/v1/daily", [this](const auto& req, auto& res) { Daily(req, res); });
    http.Post("/v1/runs", [this](const auto& req, auto& res) { PostRun(req, res); });
    http.Get(R"(/v1/boards/daily/([^/]+))", [this](const auto& req, auto& res) { Board(req, res); });
    http.Delete(R"(/v1/players/([^/]+))", [this](const auto& req, auto& res) { DeletePlayer(req, res); });
}

// A page from an allowed origin may read the answers (and, asked first, send bodies and
// deletions); every other origin gets no such headers, so its browser keeps the answers from it.
void BoardServer::AllowOrigin(const httplib::Request& req, httplib::Response& res) const {
    if (_options.allowedOrigins.empty() || !req.has_header("Origin")) return;
    const std::string origin = req.get_header_value("Origin");
    const auto& allowed = _options.allowedOrigins;
    // A "*" anywhere in the list wins over the named origins, and the answer is then the same for
    // every page.
    const bool any = std::find(allowed.begin(), allowed.end(), "*") != allowed.end();
    if (!any && std::find(allowed.begin(), allowed.end(), origin) == allowed.end()) return;
    res.set_header("Access-Control-Allow-Origin", any ? "*" : origin);
    // The answer now depends on who asked, so a shared cache must not hand one origin's copy to
    // another.
    if (!any) res.set_header("Vary", "Origin");
    if (req.method != "OPTIONS") return;
    res.set_header("Access-Control-Allow-Methods", "GET, POST, DELETE");
    res.set_header("Access-Control-Allow-Headers", "Content-Type");
    // The browser may reuse the preflight's answer for ten minutes.
    res.set_header("Access-Control-Max-Age", "600");
}

void BoardServer::Daily(const httplib::Request&, httplib::Response& res) {
    const std::string today = _clock.TodayText();
    const DailyDeal deal = _rotation.DealFor(_clock.Today());
    const int64_t now = _clock.Now();
    const int64_t kept = kTicketSeconds + int64_t{_options.dayGraceMinutes} * 60;
    // Tickets are kept for two days plus the grace, longer than one can be of use, so the sweep
    // cannot remove a ticket that PostRun would still accept. The counter is atomic because
    // several threads may be in here at once.
    if (++_dailies % kTicketSweepEvery == 0) _store->DropTicketsIssuedBefore(now - kept);
    const std::string ticket = NewTicket();
    // The ticket is stored before it is sent, so a client never holds one the store failed to
    // keep.
    _store->AddTicket(ticket, today, now);
    Answer(res, 200, {{"date", today}, {"level", deal.level}, {"levelSeed", deal.levelSeed}, {"ticket", ticket}});
}

// The order of the checks matters: those that need no store come first, then the lookup for an
// earlier run, then the ticket, and the replay last. Taking the ticket spends it, so a run refused
// after that point needs a new one.
void BoardServer::PostRun(const httplib::Request& req, httplib::Response& res) {
    const RunSubmission::Parsed parsed = RunSubmission::Parse(req.body);
    if (!parsed.submission) return Refuse(res, 400, parsed.fault);
    const RunSubmission& run = *parsed.submission;
    if (!_perInstall.Allow(run.install)) return Refuse(res, 429, "too many runs from this install; try again later");
    if (auto fault = _names.FaultWith(run.name)) return Refuse(res, 422, *fault);
    const std::string today = _clock.TodayText();
    const std::string pastDay = "the run is of a past day (the server's day is " + today + ")";
    const int32_t day = *DailyDate::Parse(run.date);
    if (day > _clock.Today()) return Refuse(res, 422, "the run is of a future day (the server's day is " + today + ")");
    const bool late = day < _clock.Today();
    if (late && !InGrace(day)) return Refuse(res, 422, pastDay);
    // Before the ticket is taken: a run sent again after its answer was lost, with the ticket
    // it kept, hears that it is counted rather than that its ticket is spent.
    if (_store->HasRun(run.date, run.install))
        return Refuse(res, 409, "this install has a run counted for " + run.date + " already");
    const std::optional<std::string> ticketDay = _store->TakeTicket(run.ticket);
    if (!ticketDay) return Refuse(res, 403, "the ticket is not one this server gave, or it was used already");
    // Yesterday's run sent within the grace but with a ticket drawn today gets the past-day
    // answer; today's run with yesterday's ticket gets the 403 below.
    if (*ticketDay != run.date && late) return Refuse(res, 422, pastDay);
    if (*ticketDay != run.date) return Refuse(res, 403, "the ticket is for another day (" + *ticketDay + ")");
    const DailyDeal deal = _rotation.DealFor(day);
    const RunVerifier::Verdict verdict = _verifier.Verify(run.record, deal);
    if (!verdict.result) return Refuse(res, 422, verdict.fault);
    // Two requests from one install can both pass HasRun before either is stored. AddRun's own
    // answer decides which of them counts.
    if (!_store->AddRun(run.date, run.install, run.name, *verdict.result))
        return Refuse(res, 409, "this install has a run counted for " + run.date + " already");
    // The result ranked and shown is the one the verifier worked out by replay, not a figure
    // claimed by the client.
    const BoardLine line{_store->RankOf(run.date, *verdict.result), run.name, *verdict.result};
    Answer(res, 200, {{"date", run.date}, {"rank", line.rank}, {"runs", _store->RunsOn(run.date)}, {"result", LineJson(line)}});
}

void BoardServer::Board(const httplib::Request& req, httplib::Response& res) {
    const std::string date = req.matches[1];
    if (!DailyDate::Parse(date)) return Refuse(res, 400, "the board's day is not written YYYY-MM-DD");
    const bool around = req.has_param("around");
    const int limit = LimitOf(req, around ? kDefaultReach : kDefaultTop);
    if (limit == 0) return Refuse(res, 400, "limit is a number from 1 to " + std::to_string(kMostLines));
    std::vector<BoardLine> lines;
    if (around) {
        const std::string name = req.get_param_value("around");
        // The searched name must meet the same rules as a posted one, so a name that could not be
        // on a board gets a 400 and not a 404.
        if (auto fault = _names.FaultWith(name)) return Refuse(res, 400, *fault);
        lines = _store->Around(date, name, limit);
        // Only a search by name can end in a 404; a day without runs gives an empty board with
        // status 200.
        if (lines.empty()) return Refuse(res, 404, "no run of that name on " + date);
    } else {
        lines = _store->Top(date, limit);
    }
    // Made an array from the start, since an untouched json value would be written as null for an
    // empty board.
    json board = json::array();
    for (const BoardLine& line : lines) board.push_back(LineJson(line));
    Answer(res, 200, {{"date", date}, {"runs", _store->RunsOn(date)}, {"board", board}});
}

void BoardServer::DeletePlayer(const httplib::Request& req, httplib::Response& res) {
    const std::string install = req.matches[1];
    if (!RunSubmission::IsInstallId(install)) return Refuse(res, 400, "that is not an install id");
    // Draws on the same allowance as PostRun, so deletions and posted runs of one install count
    // together.
    if (!_perInstall.Allow(install)) return Refuse(res, 429, "too many requests for this install; try again later");
    Answer(res, 200, {{"deleted", _store->DeletePlayer(install)}});
}

int BoardServer::Bind() {
    // For port 0 the system picks a free port and the library returns its number; otherwise
    // success is turned into the port asked for.
    if (_options.port == 0) return _http->bind_to_any_port(_options.address);
    return _http->bind_to_port(_options.address, _options.port) ? _options.port : -1;
}

void BoardServer::Serve() { _http->listen_after_bind(); }

void BoardServer::Stop() { _http->stop(); }
