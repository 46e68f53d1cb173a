// The game as the leaderboard server's client: the real lexideck-server started on a free
// loopback port on a SQLite file, the real game playing today's daily headless and sending
// it over cpp-httplib, then its board; the server down when the daily ends (the run kept
// and sent at the next start), a second send of the same run, and the board turned off.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "content/GameSetup.h"
#include "daily/DailyDate.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "leaderboard/LeaderboardSave.h"
#include "monkey/CarefulChoice.h"
#include "online/OnlineClient.h"
#include "online/OnlineSettings.h"
#include "online/PendingRuns.h"
#include "record/RecordStore.h"
#include "record/RecordText.h"
#include "online_http/HttpTransport.h"
#include "support/FileTextResources.h"

namespace {

namespace fs = std::filesystem;
using Store = std::map<std::string, int64_t>;

// lexideck-server on 127.0.0.1, its day today's, its port the one it printed.
class Server {
public:
    Server(const fs::path& db, int port = 0) {
        int out[2];
        if (pipe(out) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(out[1], 1);
            close(out[0]);
            const std::string listen = "127.0.0.1:" + std::to_string(port);
            const std::string store = "sqlite:" + db.string();
            const std::string day = DailyDate::Text(DailyDate::LocalToday());
            execl(LEXIDECK_TEST_SERVER, LEXIDECK_TEST_SERVER, "--listen", listen.c_str(), "--store", store.c_str(),
                  "--date", day.c_str(), "--assets", LEXIDECK_TEST_ASSETS, "--address-rate", "100000",
                  static_cast<char*>(nullptr));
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
    Game(const Store& saved, const std::string& server, bool online) {
        OnlineClient::Reset();
        OnlineClient::Install(std::make_unique<HttpTransport>());
        world.SetScreenSize(1080, 1920);
        auto& s = world.services();
        s.random = std::make_unique<engine::RandomSource>(7);
        s.text = std::make_unique<engine::FileTextResources>(fs::path(LEXIDECK_TEST_ASSETS));
        auto store = std::make_unique<engine::MemorySavedIntegers>();
        store->values = saved;
        s.saved = std::move(store);
        engine::Engine::BuildScope scope;
        OnlineSettings::SetOn(online);
        OnlineSettings::SetServerUrl(server);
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
        for (int i = 0; i < 400 && InPlay(); ++i) {
            run.RunUntil([] { return !InPlay() || Ready(); }, 20);
            if (!InPlay()) break;
            IncompleteWord* row = monkey::CarefulRow(*GameManager::LiveElements());
            ASSERT_NE(row, nullptr);
            run.Tap(monkey::NextFreeSlot(*row)->object().rect().WorldPosition().xy());
            run.RunSeconds(1.0f);
        }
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
            RecordText::Write(*newest.record)};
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
