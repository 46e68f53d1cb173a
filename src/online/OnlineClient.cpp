/*
 * Sends finished dailies to the server and fetches the players' board, through one transport and
 * one shared session. DailyStarted asks for a ticket as the daily is dealt; DailyEnded leaves a
 * mark that a later Frame turns into a pending run. SendNext and Post then work through the queue,
 * calling each other until it is empty or a try has to wait. Frame must keep being called, as it
 * polls the transport and times the retries. A run stays in the saved queue until an answer
 * settles it.
 */
#include "online/OnlineClient.h"

#include <nlohmann/json.hpp>

#include "daily/DailyDate.h"
#include "engine/Engine.h"
#include "leaderboard/LeaderboardAssets.h"
#include "leaderboard/LeaderboardSave.h"
#include "leaderboard/PlayerName.h"
#include "online/DailyTicket.h"
#include "online/OnlineSettings.h"
#include "record/RecordStore.h"
#include "record/RecordText.h"

namespace {

// What lives only as long as the program runs. Anything that must outlast a kill, such as pending
// runs, the ended daily's mark and the last rank, goes to the saved progress instead.
struct Session {
    std::unique_ptr<OnlineTransport> transport;
    std::string missing;
    std::optional<OnlineClient::ServerDaily> daily;
    OnlineClient::Board board;
    bool sending = false;
    bool triedAtStart = false;
    double sinceTry = 0;
    std::string lastSend;
};
Session& Now() {
    static Session session;
    return session;
}

// Percent-encodes each byte other than letters, digits, '-' and '_', so a name can stand in a
// query: "Anna Lee" becomes "Anna%20Lee".
std::string Encoded(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            out += static_cast<char>(c);
        else
            out.append("%").append(1, hex[c >> 4]).append(1, hex[c & 15]);
    }
    return out;
}

// Parsing is told not to throw, so a broken body comes back as discarded. A body that is no object
// is refused too, which lets callers look up keys straight away.
std::optional<nlohmann::json> Json(const std::string& body) {
    nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

std::string ErrorOf(const OnlineAnswer& answer) {
    if (answer.status == 0) return "the server cannot be reached";
    if (auto j = Json(answer.body); j && j->contains("error") && (*j)["error"].is_string())
        return (*j)["error"].get<std::string>();
    return "the server answered " + std::to_string(answer.status);
}

std::optional<OnlineClient::ServerDaily> DailyOf(const OnlineAnswer& answer) {
    if (answer.status != 200) return std::nullopt;
    auto j = Json(answer.body);
    if (!j) return std::nullopt;
    // A missing key or a value of the wrong type throws here, so a daily is returned with all four
    // fields or not at all.
    try {
        return OnlineClient::ServerDaily{j->at("date").get<std::string>(), j->at("level").get<int>(),
                                         j->at("levelSeed").get<long long>(), j->at("ticket").get<std::string>()};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The date alone is not enough: a run on another level or seed of the same day was played on a
// different deal.
bool SameDeal(const PendingRuns::Run& run, const OnlineClient::ServerDaily& daily) {
    return run.date == daily.date && run.level == daily.level && run.levelSeed == daily.levelSeed;
}

void Log(const std::string& line) {
    Now().lastSend = line;
    if (auto* log = engine::World().services().log.get()) log->Info("online board: " + line);
}

}  // namespace

void OnlineClient::Install(std::unique_ptr<OnlineTransport> transport) { Now().transport = std::move(transport); }
bool OnlineClient::Available() { return Now().transport != nullptr; }
void OnlineClient::SetMissing(const std::string& why) { Now().missing = why; }
const std::string& OnlineClient::Missing() { return Now().missing; }
const std::optional<OnlineClient::ServerDaily>& OnlineClient::LastDaily() { return Now().daily; }
const OnlineClient::Board& OnlineClient::CurrentBoard() { return Now().board; }
const std::string& OnlineClient::LastSendOutcome() { return Now().lastSend; }
bool OnlineClient::Sending() { return Now().sending; }

// Leaves the transport, the missing text and the saved queue alone. With triedAtStart false again,
// the next Frame makes its first try without waiting.
void OnlineClient::Reset() {
    Session& s = Now();
    s.daily.reset();
    s.board = {};
    s.sending = false;
    s.triedAtStart = false;
    s.sinceTry = 0;
    s.lastSend.clear();
}

void OnlineClient::Request(const std::string& method, const std::string& path, const std::string& body,
                           std::function<void(const OnlineAnswer&)> done) {
    const std::string server = OnlineSettings::ServerUrl();
    // Here the callback runs before Request returns, so callers must set up their state first:
    // SendNext marks itself as sending and FetchBoard as loading before they ask.
    if (!Available() || server.empty()) return done(OnlineAnswer{});
    Now().transport->Start(method, server + path, body, std::move(done));
}

void OnlineClient::Frame(double seconds) {
    Session& s = Now();
    // Polled before the setting is looked at, so requests already started can still finish after
    // the board is switched off.
    if (s.transport) s.transport->Poll();
    if (!OnlineSettings::On() || !s.transport) return;
    CaptureEndedDaily();
    s.sinceTry += seconds;
    if (s.sending) return;
    const bool due = !s.triedAtStart || s.sinceTry >= kRetrySeconds;
    if (!due) return;
    if (!s.triedAtStart) FetchDaily();
    s.triedAtStart = true;
    s.sinceTry = 0;
    if (PendingRuns(engine::Saved()).Count() > 0) SendNext();
}

void OnlineClient::FetchDaily() {
    if (!OnlineSettings::On()) return;
    Request("GET", "/v1/daily", "", [](const OnlineAnswer& answer) {
        // A failed answer leaves the last known daily in place.
        if (auto daily = DailyOf(answer)) Now().daily = daily;
    });
}

void OnlineClient::DailyStarted(int day, int level, long long levelSeed) {
    if (!OnlineSettings::On() || !Available()) return;
    // Play does not wait for this answer. If it comes after the daily was captured, the ticket is
    // still kept, and SendNext looks for it there when the run has none of its own.
    Request("GET", "/v1/daily", "", [day, level, levelSeed](const OnlineAnswer& answer) {
        const auto daily = DailyOf(answer);
        if (!daily) return Log("no ticket as the daily was dealt: " + ErrorOf(answer));
        Now().daily = daily;
        // The empty fields are not compared; the run is built just so that SameDeal can be asked.
        const PendingRuns::Run dealt{DailyDate::Text(day), level, levelSeed, "", "", ""};
        if (!SameDeal(dealt, *daily)) return Log("the daily of " + dealt.date + " is not the server's deal of " + daily->date);
        DailyTicket::Keep(engine::Saved(), day, daily->ticket);
    });
}

void OnlineClient::DailyEnded(int day) {
    if (!OnlineSettings::On()) return;
    engine::Saved().Set(kCaptureKey, day);
}

// The record is complete once its outcome is written, which may be a frame or two after the
// daily's end; until then the mark waits in the saved progress, through a kill too.
std::string OnlineClient::NameSent(const std::optional<std::string>& saved, const NameFilter& names) {
    // A name that is missing or does not pass goes out as kUnnamed. Post calls this again on the
    // queued name, so the deny list in force at sending has the last word, not the one at the
    // daily's end.
    if (!saved) return kUnnamed;
    const PlayerName::Checked checked = PlayerName::Check(*saved, names);
    return checked.verdict == PlayerName::Verdict::Accepted ? checked.name : kUnnamed;
}

std::string OnlineClient::NameToSend() { return NameSent(LeaderboardSave::Name(), LeaderboardAssets::DeniedNames()); }

void OnlineClient::CaptureEndedDaily() {
    engine::SavedIntegers& saved = engine::Saved();
    if (!saved.Has(kCaptureKey)) return;
    const std::string date = DailyDate::Text(static_cast<int32_t>(saved.Get(kCaptureKey, 0)));
    RecordStore records(saved);
    const auto glance = records.GlanceAtNewest();
    // Returns with the mark still set, so the next Frame looks again.
    if (glance && glance->outcome == LevelRecord::Outcome::Playing) return;
    const RecordStore::Loaded newest = records.Newest();
    const int32_t day = static_cast<int32_t>(saved.Get(kCaptureKey, 0));
    // Taking off the mark, moving the ticket into the run and queuing the run belong together: a
    // stop between them could lose the run or its ticket. Each way out below therefore commits.
    engine::SaveTransaction transaction(saved);
    saved.Remove(kCaptureKey);
    // Read before Forget removes it; from here on the ticket travels with the run.
    const std::string ticket = DailyTicket::For(saved, day).value_or("");
    DailyTicket::Forget(saved);
    if (!newest.record || newest.record->daily != date) {
        transaction.Commit();
        return Log("the daily of " + date + " left no record to send");
    }
    PendingRuns::Run run{date, newest.record->level, static_cast<long long>(newest.record->seeds.rows),
                         NameToSend(), RecordText::Write(*newest.record), ticket};
    const auto& daily = Now().daily;
    // A server daily that is unknown or of another date does not hold the run back: a kept ticket
    // was only kept for a matching deal, and without one SendNext compares the deals itself.
    if (daily && daily->date == date && !SameDeal(run, *daily)) {
        transaction.Commit();
        return Log("the daily of " + date + " was not the server's deal; not sent");
    }
    PendingRuns(saved).Add(run);
    transaction.Commit();
    Now().sinceTry = kRetrySeconds;  // send it now
    Now().triedAtStart = true;
    // If another send is under way, this run waits its turn: that send goes on to the next run
    // when it is settled, or the filled timer lets Frame try again as soon as it fails.
    if (!Now().sending) SendNext();
}

// The ticket kept from the deal when there is one: it proves the run was dealt on its day,
// so the server takes it a while past that day's end. Else a fresh ticket for each try: a
// ticket is good for one run, and a lost answer may have used the last one.
void OnlineClient::SendNext() {
    std::optional<PendingRuns::Run> run = PendingRuns(engine::Saved()).First();
    if (!run) return;
    // Set before anything is asked, since the answer may come at once. Each path that ends the try
    // clears it again; one left out would stop all later sending until Reset.
    Now().sending = true;
    if (run->ticket.empty())  // a ticket that came back only after its daily was over
        if (auto day = DailyDate::Parse(run->date)) run->ticket = DailyTicket::For(engine::Saved(), *day).value_or("");
    if (!run->ticket.empty()) return Post(*run, run->ticket, true);
    Request("GET", "/v1/daily", "", [run = *run](const OnlineAnswer& answer) {
        const auto daily = DailyOf(answer);
        if (!daily) {
            Now().sending = false;
            return Log("kept for later: " + ErrorOf(answer));
        }
        Now().daily = daily;
        if (SameDeal(run, *daily)) return Post(run, daily->ticket, false);
        Now().sending = false;
        // The run's day is still ahead of the server's, so it may match later. The dates are
        // compared as text, which needs a form whose text order is the order of days.
        if (run.date > daily->date) return Log("kept for later: the server's day is " + daily->date);
        // The server has moved past the run's day, or deals something else on that same day;
        // neither will come to match, so the run goes and the next gets its turn.
        PendingRuns(engine::Saved()).DropFirst();
        Log("the daily of " + run.date + " can no longer be sent (the server's day is " + daily->date + ")");
        SendNext();
    });
}

// Sends one run and decides by the status what becomes of it. No answer, 429 or 500 and up keep it
// for the next timed try; a 403 on a kept ticket tries again with a fresh one; any other status
// takes it off the queue. So 503 keeps a run, while 400 drops it.
void OnlineClient::Post(const PendingRuns::Run& run, const std::string& ticket, bool kept) {
    const nlohmann::json body = {{"record", run.record}, {"ticket", ticket},
                                 {"install", OnlineSettings::InstallId()},
                                 {"name", NameSent(run.name, LeaderboardAssets::DeniedNames())}, {"date", run.date}};
    Request("POST", "/v1/runs", body.dump(), [run, kept](const OnlineAnswer& answer) {
        Now().sending = false;
        const bool retry = answer.status == 0 || answer.status >= 500 || answer.status == 429;
        if (retry) return Log("kept for later: " + ErrorOf(answer));
        if (answer.status == 403 && kept) {  // spent or swept: the server's day may still take a fresh one
            // Both copies have to go: with only the run's own cleared, SendNext would find the
            // same ticket in DailyTicket and post it again. The next post then carries a fresh
            // ticket with kept false, so a second 403 drops the run instead of going round again.
            PendingRuns(engine::Saved()).ForgetFirstTicket();
            DailyTicket::Forget(engine::Saved());
            Log("the ticket kept for the daily of " + run.date + " was refused: " + ErrorOf(answer));
            return SendNext();
        }
        PendingRuns(engine::Saved()).DropFirst();
        if (answer.status == 200) {
            auto j = Json(answer.body);
            engine::SavedIntegers& saved = engine::Saved();
            // Looking up a missing key here yields null, which fails the integer test, so an
            // answer without a rank still counts as sent but leaves the saved rank as it was.
            if (j && (*j)["rank"].is_number_integer() && (*j)["runs"].is_number_integer()) {
                saved.Set(kRankDateKey, DailyDate::Parse(run.date).value_or(0));
                saved.Set(kRankKey, (*j)["rank"].get<int>());
                saved.Set(kRunsKey, (*j)["runs"].get<int>());
            }
            Log("sent the daily of " + run.date);
        } else if (answer.status == 409) {
            Log("the daily of " + run.date + " was on the server already");
        } else {
            Log("the server refused the daily of " + run.date + ": " + ErrorOf(answer));
        }
        SendNext();
    });
}

// Prefers the day of the last run that got a rank, so the board shown is the one the player is on;
// then the server's day, and the device's UTC day when the server has not told one.
std::string OnlineClient::BoardDate() {
    engine::SavedIntegers& saved = engine::Saved();
    if (saved.Has(kRankDateKey)) return DailyDate::Text(static_cast<int32_t>(saved.Get(kRankDateKey, 0)));
    if (Now().daily) return Now().daily->date;
    return DailyDate::Text(DailyDate::UtcToday());
}

namespace {
OnlineClient::Board BoardOf(const std::string& body, const std::string& name) {
    OnlineClient::Board board;
    auto j = Json(body);
    // A missing "board" reads as null and so is no array; it ends as Unreachable with its own
    // fault text.
    if (!j || !(*j)["board"].is_array()) {
        board.state = OnlineClient::Board::State::Unreachable;
        board.fault = "the server's board does not read";
        return board;
    }
    board.state = OnlineClient::Board::State::Shown;
    board.date = j->value("date", "");
    board.runs = j->value("runs", 0);
    for (const auto& line : (*j)["board"]) {
        if (!line.is_object()) continue;
        OnlineClient::BoardLine l{line.value("rank", 0), line.value("name", ""), line.value("won", false),
                                  line.value("words", 0), line.value("cardsLeft", 0)};
        // Rank 0 means not found yet, so when several lines carry the player's name the first one
        // counts.
        if (l.name == name && board.playerRank == 0) board.playerRank = l.rank;
        board.lines.push_back(l);
    }
    return board;
}
}  // namespace

// Asks for the lines around the player's name first and falls back on the top of the board. The
// state stays Loading across both requests and ends as Shown or Unreachable.
void OnlineClient::FetchBoard(const std::string& date, const std::string& name) {
    // The old board is cleared before the request, as its answer may already be written when
    // Request returns.
    Now().board = {};
    Now().board.state = Board::State::Loading;
    Now().board.date = date;
    const std::string around = "/v1/boards/daily/" + date + "?around=" + Encoded(name) + "&limit=4";
    Request("GET", around, "", [date, name](const OnlineAnswer& answer) {
        if (answer.status == 200) {
            Now().board = BoardOf(answer.body, name);
            return;
        }
        if (answer.status == 404) {  // no run of that name: the board's top
            Request("GET", "/v1/boards/daily/" + date + "?limit=9", "", [name](const OnlineAnswer& top) {
                if (top.status == 200) return void(Now().board = BoardOf(top.body, name));
                Now().board.state = Board::State::Unreachable;
                Now().board.fault = ErrorOf(top);
            });
            return;
        }
        Now().board.state = Board::State::Unreachable;
        Now().board.fault = ErrorOf(answer);
    });
}

// Hands done one sentence to show, whether it worked or not. A count missing from the answer reads
// as 0, giving "Deleted 0 runs"; a count of 1 gives "Deleted 1 run".
void OnlineClient::DeleteMyRuns(std::function<void(const std::string&)> done) {
    Request("DELETE", "/v1/players/" + OnlineSettings::InstallId(), "", [done](const OnlineAnswer& answer) {
        if (answer.status != 200) return done("Could not delete: " + ErrorOf(answer));
        const auto j = Json(answer.body);
        const int deleted = j ? j->value("deleted", 0) : 0;
        done("Deleted " + std::to_string(deleted) + (deleted == 1 ? " run" : " runs"));
    });
}
