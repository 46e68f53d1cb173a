#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/NameFilter.h"
#include "online/OnlineTransport.h"
#include "online/PendingRuns.h"

// The game as a client of the leaderboard server, when the player has turned it on: it asks
// the server for its day and deal, keeps each counted daily that ended on the server's deal
// (PendingRuns) and sends it with the install id, the player's name and the ticket the server
// gave as that daily was dealt (DailyTicket), or a fresh one when the server could not be
// reached then; it fetches the board of real players around the player's name. Every call goes through the
// front end's transport and is answered on a later frame, so nothing waits for the network.
//
// A run is taken out of the list once the server has answered for it: accepted, or refused
// because that install has a run of that day already (an earlier send that arrived though
// its answer was lost), or refused for good. No answer, a server error or a rate limit keep
// it for the next try: at the next start and every kRetrySeconds while the game runs.
class OnlineClient {
public:
    OnlineClient() = delete;
    static constexpr double kRetrySeconds = 180;
    static constexpr const char* kCaptureKey = "onlinecaptureday";
    static constexpr const char* kRankDateKey = "onlinerankdate";
    static constexpr const char* kRankKey = "onlinerank";
    static constexpr const char* kRunsKey = "onlineruns";
    static constexpr const char* kUnnamed = "Player";

    // The front end's HTTP; none in a build without it (Missing says why).
    static void Install(std::unique_ptr<OnlineTransport> transport);
    static bool Available();
    static void SetMissing(const std::string& why);
    static const std::string& Missing();
    // Forgets what the last game's session knew (a new game started in the same process).
    static void Reset();

    // Once a frame: answers delivered, an ended daily kept, a send tried when one is due.
    static void Frame(double seconds);

    struct ServerDaily {
        std::string date;
        int level = 0;
        long long levelSeed = 0;
        std::string ticket;
    };
    // Asks the server for its daily, in the background.
    static void FetchDaily();
    static const std::optional<ServerDaily>& LastDaily();

    // A counted daily of `day` was dealt: the server's ticket for it is asked for and kept
    // with the attempt, if the server's day and deal are the same.
    static void DailyStarted(int day, int level, long long levelSeed);
    // A counted daily of `day` ended: its record is kept for the server once it is written.
    static void DailyEnded(int day);

    struct BoardLine {
        int rank = 0;
        std::string name;
        bool won = false;
        int words = 0;
        int cardsLeft = 0;
    };
    struct Board {
        enum class State { None, Loading, Shown, Unreachable } state = State::None;
        std::string date;
        int runs = 0;
        int playerRank = 0;  // 0: the player has no run on it
        std::vector<BoardLine> lines;
        std::string fault;
    };
    // The board of `date` around the player's name (its top when the name has no run).
    static void FetchBoard(const std::string& date, const std::string& name);
    static const Board& CurrentBoard();
    // The date the player's last delivered run was ranked on, else the server's day.
    static std::string BoardDate();

    // Deletes every run of this install on the server; `done` says how it went.
    static void DeleteMyRuns(std::function<void(const std::string&)> done);

    // The name the server is sent and asked about: the board's saved name checked as the
    // name entry checks it, against the same deny list the server holds, so a name saved
    // before the list grew is not sent to be refused; kUnnamed for none or a refused one.
    static std::string NameSent(const std::optional<std::string>& saved, const NameFilter& names);
    static std::string NameToSend();

    // What the last send came to, for the log and the tests.
    static const std::string& LastSendOutcome();
    static bool Sending();

private:
    static void CaptureEndedDaily();
    static void SendNext();
    static void Post(const PendingRuns::Run& run, const std::string& ticket, bool kept);
    static void Request(const std::string& method, const std::string& path, const std::string& body,
                        std::function<void(const OnlineAnswer&)> done);
};
