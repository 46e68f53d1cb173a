// The game as the leaderboard server's client: the real lexideck-server started on a free
// loopback port on a SQLite file, the real game playing today's daily headless and sending
// it over cpp-httplib, then its board; the server down when the daily ends (the run kept
// and sent at the next start), a second send of the same run, the board turned off, and the
// ticket taken as the daily was dealt kept through a kill and sent after midnight.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/GameSetup.h"
#include "daily/DailyDate.h"
#include "daily/DailyRecords.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "leaderboard/LeaderboardSave.h"
#include "monkey/CarefulChoice.h"
#include "online/DailyTicket.h"
#include "online/OnlineClient.h"
#include "online/OnlineSettings.h"
#include "online/PendingRuns.h"
#include "record/EndState.h"
#include "record/RecordStore.h"
#include "record/RecordText.h"
#include "online_http/HttpTransport.h"
#include "saves/TextSavedIntegers.h"
#include "saves_sqlite/SqliteSavedIntegers.h"
#include "support/FileTextResources.h"

namespace {

namespace fs = std::filesystem;
using Store = std::map<std::string, int64_t>;

// lexideck-server on 127.0.0.1, its day today's, its port the one it printed; `extra`
// options after the others (its clock moved, its grace).
class Server {
public:
    Server(const fs::path& db, int port = 0, const std::vector<std::string>& extra = {}) {
        int out[2];
        if (pipe(out) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(out[1], 1);
            close(out[0]);
            const std::string listen = "127.0.0.1:" + std::to_string(port);
            const std::string store = "sqlite:" + db.string();
            const std::string day = DailyDate::Text(DailyDate::LocalToday());
            std::vector<std::string> args = {LEXIDECK_TEST_SERVER, "--listen", listen, "--store", store, "--date", day,
                                             "--assets", LEXIDECK_TEST_ASSETS, "--address-rate", "100000"};
            args.insert(args.end(), extra.begin(), extra.end());
            std::vector<char*> argv;
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(LEXIDECK_TEST_SERVER, argv.data());
            _exit(127);
        }
        close(out[1]);
        FILE* lines = fdopen(out[0], "r");
        char line[256] = {};
        if (lines && std::fgets(line, sizeof line, lines)) {
            const std::string text = line;
            if (text.find("listening on") != std::string::npos) this->port = std::stoi(text.substr(text.rfind(':') + 1));
        }
        _lines = lines;
    }
    ~Server() { Stop(); }
    void Stop() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
        if (_lines) std::fclose(_lines);
        _lines = nullptr;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    int port = 0;

private:
    pid_t _pid = -1;
    FILE* _lines = nullptr;
};

class Game {
public:
    // The saved progress in memory from `saved`, or in the desktop's SQLite store in `dataDir`.
    Game(const Store& saved, const std::string& server, bool online, const fs::path& dataDir = {}) {
        OnlineClient::Reset();
        OnlineClient::Install(std::make_unique<HttpTransport>());
        world.SetScreenSize(1080, 1920);
        auto& s = world.services();
        s.random = std::make_unique<engine::RandomSource>(7);
        s.text = std::make_unique<engine::FileTextResources>(fs::path(LEXIDECK_TEST_ASSETS));
        if (dataDir.empty()) {
            auto store = std::make_unique<engine::MemorySavedIntegers>();
            store->values = saved;
            s.saved = std::move(store);
        } else {
            s.saved = std::make_unique<engine::SqliteSavedIntegers>(dataDir);
            for (const auto& [key, value] : saved) s.saved->Set(key, value);
        }
        OnlineSettings::SetOn(online);
        OnlineSettings::SetServerUrl(server);
        // Started as the program starts it: outside any build scope, or the created hooks
        // of a level resumed at the start would wait for the scope's end and the level
        // could not be played again (it would start afresh, no daily).
        started = content::SetUpGame(world, LEXIDECK_TEST_ASSETS) == 0;
    }
    ~Game() { OnlineClient::Install(nullptr); }
    Store Saved() { return static_cast<engine::MemorySavedIntegers&>(*world.services().saved).values; }
    int Pending() { return PendingRuns(*world.services().saved).Count(); }
    static bool InPlay() {
        GameManager* m = GameManager::Instance().Get();
        return m && m->AllGameElements() && m->IsInPlay();
    }
    // Today's daily played by the careful player to its end.
    void PlayDaily() {
        ASSERT_EQ(content::StartDaily(world, DailyDate::LocalToday()), 0);
        PlayOn();
    }
    // Places `cards` cards where the careful player would, each let to land, or fewer if
    // the level ends first.
    void Place(int cards) {
        for (int i = 0; i < cards && InPlay(); ++i) {
            run.RunUntil([] { return !InPlay() || Ready(); }, 20);
            if (!InPlay()) return;
            IncompleteWord* row = monkey::CarefulRow(*GameManager::LiveElements());
            ASSERT_NE(row, nullptr);
            run.Tap(monkey::NextFreeSlot(*row)->object().rect().WorldPosition().xy());
            run.RunSeconds(1.0f);
        }
    }
    // The daily in play played by the careful player to its end.
    void PlayOn() {
        Place(400);
        ASSERT_FALSE(InPlay());
        run.RunSeconds(5);
    }
    // Frames until `done`, the network given real time to answer.
    bool Until(const std::function<bool()>& done) {
        for (int i = 0; i < 400; ++i) {
            if (done()) return true;
            run.RunSeconds(0.05f);
            usleep(10000);
        }
        return done();
    }

    engine::Engine world;
    engine::HeadlessRunner run{world};
    bool started = false;

private:
    static bool Ready() {
        const GameElements* level = GameManager::LiveElements();
        GameManager* m = GameManager::Instance().Get();
        return level && m->state == GameManager::GameState::Playing && monkey::HandCard(*level) &&
               monkey::CarefulRow(*level);
    }
};

const Store kPastHints = {{"tutorialbasicskey", 1}, {"tutorialearlycollectkey", 1}, {"tutorialjokerkey", 1},
                          {"tutorialtargetkey", 1}, {"tutorialunknownwordkey", 1}};

class OnlineDaily : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("lexideck-online-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

int RankOnServer(Game& game, const std::string& name) {
    OnlineClient::FetchBoard(DailyDate::Text(DailyDate::LocalToday()), name);
    game.Until([] { return OnlineClient::CurrentBoard().state != OnlineClient::Board::State::Loading; });
    return OnlineClient::CurrentBoard().playerRank;
}

}  // namespace

PendingRuns::Run NewestRun(Game& game) {
    const RecordStore::Loaded newest = RecordStore(*game.world.services().saved).Newest();
    if (!newest.record) return {};
    return {newest.record->daily, newest.record->level, static_cast<long long>(newest.record->seeds.rows), "Tester",
            RecordText::Write(*newest.record), ""};
}

std::string Today() { return DailyDate::Text(DailyDate::LocalToday()); }

TEST_F(OnlineDaily, AnEndedDailyIsSentOnceAndTheBoardShowsItsRank) {
    Server server(folder / "runs.db");
    ASSERT_GT(server.port, 0) << "the server started";
    Game game(kPastHints, server.Url(), true);
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(LeaderboardSave::SetName("Tester"));
    game.PlayDaily();
    ASSERT_TRUE(game.Until([&] { return game.Pending() == 0 && !OnlineClient::Sending(); }))
        << OnlineClient::LastSendOutcome();
    EXPECT_EQ(OnlineClient::LastSendOutcome(), "sent the daily of " + Today());
    EXPECT_EQ(game.Saved()[OnlineClient::kRankKey], 1);
    EXPECT_EQ(RankOnServer(game, "Tester"), 1) << "the board ranks the run sent";
    EXPECT_EQ(OnlineClient::CurrentBoard().runs, 1);

    // The same run kept again, as though the server's answer had been lost on the way: the
    // server has it already, which counts as delivered.
    const PendingRuns::Run run = NewestRun(game);
    ASSERT_EQ(run.date, Today());
    PendingRuns(*game.world.services().saved).Add(run);
    game.run.RunSeconds(static_cast<float>(OnlineClient::kRetrySeconds) + 1);
    ASSERT_TRUE(game.Until([&] { return game.Pending() == 0 && !OnlineClient::Sending(); }));
    EXPECT_EQ(OnlineClient::LastSendOutcome(), "the daily of " + Today() + " was on the server already");
    EXPECT_EQ(RankOnServer(game, "Tester"), 1);
    EXPECT_EQ(OnlineClient::CurrentBoard().runs, 1) << "sent twice, counted once";
}

TEST_F(OnlineDaily, ARunTheServerDidNotTakeIsKeptAndSentAtTheNextStart) {
    int port = 0;
    {
        Server probe(folder / "probe.db");
        port = probe.port;
    }
    ASSERT_GT(port, 0);
    Store saved;
    {
        Game game(kPastHints, "http://127.0.0.1:" + std::to_string(port), true);
        ASSERT_TRUE(game.started);
        ASSERT_TRUE(LeaderboardSave::SetName("Tester"));
        game.PlayDaily();
        game.Until([] { return !OnlineClient::Sending(); });
        EXPECT_EQ(game.Pending(), 1) << "the run waits in the saved progress";
        EXPECT_EQ(OnlineClient::LastSendOutcome(), "kept for later: the server cannot be reached");
        saved = game.Saved();
    }
    Server server(folder / "runs.db", port);
    ASSERT_EQ(server.port, port);
    Game game(saved, server.Url(), true);
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.Until([&] { return game.Pending() == 0 && !OnlineClient::Sending(); }))
        << OnlineClient::LastSendOutcome();
    EXPECT_EQ(OnlineClient::LastSendOutcome(), "sent the daily of " + Today());
    EXPECT_EQ(RankOnServer(game, "Tester"), 1);
}

TEST_F(OnlineDaily, TurnedOffNothingIsSent) {
    Server server(folder / "runs.db");
    ASSERT_GT(server.port, 0);
    Game game(kPastHints, server.Url(), false);
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(LeaderboardSave::SetName("Tester"));
    game.PlayDaily();
    game.Until([] { return false; });  // a while of frames in which a send would have happened
    EXPECT_EQ(game.Pending(), 0);
    EXPECT_EQ(RankOnServer(game, "Tester"), 0);
    EXPECT_EQ(OnlineClient::CurrentBoard().runs, 0) << "the server has no run";
}

// The counted daily takes its ticket as it is dealt, at 23:50 on the server's clock, and keeps
// it with the run in the desktop's store when the server is gone by the daily's end; the game
// killed, the store reopened after midnight, the run goes with that ticket: taken within the
// server's grace, refused as of a past day after it. A ticket taken at the send would be the
// next day's, good for nothing.
TEST_F(OnlineDaily, TheTicketTakenAsTheDailyIsDealtIsKeptThroughAKillAndSentAfterMidnight) {
    constexpr int kNoon = 12 * 3600;
    const struct {
        int minutesPastMidnight;
        std::string outcome;
    } cases[] = {
        {30, "sent the daily of " + Today()},
        {61, "the server refused the daily of " + Today() + ": the run is of a past day (the server's day is " +
                 DailyDate::Text(DailyDate::LocalToday() + 1) + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutesPastMidnight);
        const fs::path data = folder / ("data" + std::to_string(c.minutesPastMidnight));
        const fs::path db = folder / ("runs" + std::to_string(c.minutesPastMidnight) + ".db");
        std::string kept;
        {
            Server before(db, 0, {"--clock-offset", std::to_string(kNoon - 10 * 60)});
            ASSERT_GT(before.port, 0);
            Game game(kPastHints, before.Url(), true, data);
            ASSERT_TRUE(game.started);
            ASSERT_TRUE(LeaderboardSave::SetName("Tester"));
            ASSERT_EQ(content::StartDaily(game.world, DailyDate::LocalToday()), 0);
            engine::SavedIntegers& saved = *game.world.services().saved;
            ASSERT_TRUE(game.Until([&] { return DailyTicket::For(saved, DailyDate::LocalToday()).has_value(); }))
                << OnlineClient::LastSendOutcome();
            kept = *DailyTicket::For(saved, DailyDate::LocalToday());
            before.Stop();
            game.PlayOn();
            game.Until([] { return !OnlineClient::Sending(); });
            EXPECT_EQ(OnlineClient::LastSendOutcome(), "kept for later: the server cannot be reached");
            const std::vector<PendingRuns::Run> waiting = PendingRuns(saved).All();
            ASSERT_EQ(waiting.size(), 1u);
            EXPECT_EQ(waiting[0].ticket, kept) << "the run waits with the ticket of its deal";
        }
        EXPECT_EQ(kept.size(), 32u);
        Server after(db, 0, {"--clock-offset", std::to_string(kNoon + c.minutesPastMidnight * 60)});
        ASSERT_GT(after.port, 0);
        Game game(kPastHints, after.Url(), true, data);
        ASSERT_TRUE(game.started);
        ASSERT_TRUE(game.Until([&] {
            return !OnlineClient::LastSendOutcome().empty() && game.Pending() == 0 && !OnlineClient::Sending();
        })) << OnlineClient::LastSendOutcome();
        EXPECT_EQ(OnlineClient::LastSendOutcome(), c.outcome);
    }
}

// The counted daily killed mid-play, three cards placed, with the desktop's SQLite folder
// left as a kill leaves it (copied while the game holds it open): the next start on that
// folder brings back the same attempt, the same deal with the same cards placed, and once
// finished its run goes with the ticket taken as it was dealt at 23:50 on the server's
// clock. The server's day has moved on by the send, so a ticket taken then would be refused.
TEST_F(OnlineDaily, ACountedDailyKilledMidPlayComesBackFromTheStoreAndIsSentWithItsDealsTicket) {
    constexpr int kNoon = 12 * 3600;
    const int32_t today = DailyDate::LocalToday();
    const fs::path data = folder / "data";
    const fs::path killed = folder / "killed";
    const fs::path db = folder / "runs.db";
    std::string kept;
    uint64_t seen = 0;
    {
        Server before(db, 0, {"--clock-offset", std::to_string(kNoon - 10 * 60)});
        ASSERT_GT(before.port, 0);
        Game game(kPastHints, before.Url(), true, data);
        ASSERT_TRUE(game.started);
        ASSERT_TRUE(LeaderboardSave::SetName("Tester"));
        ASSERT_EQ(content::StartDaily(game.world, today), 0);
        engine::SavedIntegers& saved = *game.world.services().saved;
        ASSERT_TRUE(game.Until([&] { return DailyTicket::For(saved, today).has_value(); }))
            << OnlineClient::LastSendOutcome();
        kept = *DailyTicket::For(saved, today);
        game.Place(3);
        ASSERT_TRUE(Game::InPlay()) << "killed during play, not after its end";
        seen = EndState::OfLiveLevel().hash;
        fs::copy(data, killed, fs::copy_options::recursive);
    }
    Server after(db, 0, {"--clock-offset", std::to_string(kNoon + 30 * 60)});
    ASSERT_GT(after.port, 0);
    Game game({}, after.Url(), true, killed);
    ASSERT_TRUE(game.started);
    GameManager* manager = GameManager::Instance().Get();
    ASSERT_TRUE(manager && manager->IsDaily()) << "the daily came back at the start";
    EXPECT_TRUE(manager->Daily()->counted);
    EXPECT_EQ(manager->Daily()->day, today);
    EXPECT_EQ(EndState::OfLiveLevel().hash, seen) << "the same deal with the same cards placed";
    engine::SavedIntegers& saved = *game.world.services().saved;
    EXPECT_EQ(DailyRecords(saved).StatsOn(today).played, 1) << "one attempt, counted once";
    EXPECT_EQ(DailyTicket::For(saved, today), kept);

    game.PlayOn();
    ASSERT_TRUE(game.Until([&] { return game.Pending() == 0 && !OnlineClient::Sending(); }))
        << OnlineClient::LastSendOutcome();
    EXPECT_EQ(OnlineClient::LastSendOutcome(), "sent the daily of " + Today());
    EXPECT_EQ(DailyRecords(saved).StateOf(today), DailyRecords::Day::Played);
    EXPECT_EQ(DailyRecords(saved).StatsOn(today).played, 1);
    const RecordStore::Loaded newest = RecordStore(saved).Newest();
    ASSERT_TRUE(newest.record) << newest.fault;
    EXPECT_EQ(newest.record->daily, Today());
    EXPECT_NE(newest.record->outcome, LevelRecord::Outcome::Playing);
}

// Both stores keep the ticket through a restart: the desktop's SQLite folder and the
// browser's one text, as the attempt's slot and inside a run waiting to be sent (where an
// older save without one reads as none).
TEST_F(OnlineDaily, BothStoresKeepTheTicketsThroughARestart) {
    std::optional<std::string> text;
    const std::function<std::unique_ptr<engine::SavedIntegers>()> stores[] = {
        [&] { return std::make_unique<engine::SqliteSavedIntegers>(folder / "progress"); },
        [&] {
            return std::make_unique<engine::TextSavedIntegers>([&] { return text; }, [&](const std::string& t) {
                text = t;
                return true;
            });
        },
    };
    const PendingRuns::Run dealt{"2027-03-04", 12, 345, "Ann", "a record\n", "0123456789abcdef0123456789abcdef"};
    PendingRuns::Run older = dealt;
    older.date = "2027-03-03";
    older.ticket.clear();
    for (const auto& open : stores) {
        {
            std::unique_ptr<engine::SavedIntegers> saved = open();
            DailyTicket::Keep(*saved, 20000, "fedcba9876543210fedcba9876543210");
            PendingRuns(*saved).Add(older);
            PendingRuns(*saved).Add(dealt);
        }
        std::unique_ptr<engine::SavedIntegers> saved = open();
        EXPECT_EQ(DailyTicket::For(*saved, 20000), "fedcba9876543210fedcba9876543210");
        EXPECT_EQ(DailyTicket::For(*saved, 20001), std::nullopt) << "another day's attempt has no ticket";
        EXPECT_EQ(PendingRuns(*saved).All(), (std::vector<PendingRuns::Run>{older, dealt}));
        PendingRuns(*saved).ForgetFirstTicket();
        PendingRuns(*saved).DropFirst();
        PendingRuns(*saved).ForgetFirstTicket();
        DailyTicket::Forget(*saved);
        saved.reset();  // one copy of the game at a time holds a data folder
        saved = open();
        PendingRuns::Run sentFresh = dealt;
        sentFresh.ticket.clear();
        EXPECT_EQ(PendingRuns(*saved).All(), std::vector<PendingRuns::Run>{sentFresh});
        EXPECT_EQ(DailyTicket::For(*saved, 20000), std::nullopt);
    }
}

namespace {

// The name sent is the saved one as the name entry would take it today: a name saved before
// the deny list grew is sent as "Player", not to be refused by the server and the run lost.
TEST(OnlineName, TheSavedNameIsSentOnlyAsTheDenyListTakesIt) {
    const NameFilter names = NameFilter::FromDenyList("arsehole\nbum\n");
    const struct {
        std::optional<std::string> saved;
        const char* sent;
    } cases[] = {{std::nullopt, "Player"}, {"Ann Lee", "Ann Lee"}, {"  ann   lee ", "Ann Lee"},
                 {"Bum", "Player"},        {"Xarseholex", "Player"}, {"Bumble", "Bumble"}};
    for (const auto& c : cases) {
        EXPECT_EQ(OnlineClient::NameSent(c.saved, names), c.sent) << c.saved.value_or("(none)");
        EXPECT_FALSE(names.FaultWith(OnlineClient::NameSent(c.saved, names))) << "the server takes what is sent";
    }
}

}  // namespace
