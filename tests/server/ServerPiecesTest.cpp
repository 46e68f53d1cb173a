// The leaderboard server's pieces on their own: names, the run
// endpoint's body, the rank order, the rate limit, and the boards kept in SQLite.
#include <gtest/gtest.h>

#include <filesystem>

#include "leaderboard/NameFilter.h"
#include "server/RateLimiter.h"
#include "server/RunStore.h"
#include "server/RunSubmission.h"

namespace {

TEST(NameFilter, TakesPlainNamesAndRefusesDeniedWordsHoweverWritten) {
    const NameFilter names = NameFilter::FromDenyList("# notes\narse\nbum\n");
    // A denied word counts only when it stands as a word: Parsec contains "arse" and Bumblebee
    // starts with "bum", yet both pass. The last name has 20 letters and is still taken.
    for (const char* good : {"Ann", "Ann Lee", "ann_2", "x-9", "Parsec", "Bumblebee", "abcdefghijklmnopqrst"})
        EXPECT_FALSE(names.FaultWith(good)) << good;
    // Capitals, an underscore and digit behind it, or spaces between the letters do not hide a
    // denied word. The other names fail on their form: empty, a space at one end, 21 letters, or a
    // character such as a line break or a semicolon.
    for (const char* bad : {"", " Ann", "Ann ", "ARSE", "my arse", "Bum_1", "a r s e", "abcdefghijklmnopqrstu",
                            "Ann\n", "Zoë", "<b>", "a;drop"})
        EXPECT_TRUE(names.FaultWith(bad)) << bad;
}

TEST(RunSubmission, ReadsOnlyTheFiveStringsItTakes) {
    // In a raw string the line break's escape stays two characters, a backslash and an n, for JSON
    // to read. The case that empties the record therefore replaces 19 characters: 17 of text and
    // these two.
    const std::string good =
        R"({"record":"lexideck record 1\n","ticket":"0123456789abcdef0123456789abcdef",)"
        R"("install":"install-0123456789","name":"Ann","date":"2027-01-01"})";
    const RunSubmission::Parsed parsed = RunSubmission::Parse(good);
    ASSERT_TRUE(parsed.submission) << parsed.fault;
    EXPECT_EQ(parsed.submission->install, "install-0123456789");
    // An empty record counts as none. The oversized body is nothing but spaces, which is no JSON
    // either, so the size fault has to come before the JSON one.
    const struct {
        std::string body, fault;
    } cases[] = {
        {"", "the body is empty"},
        {"{", "the body is not JSON"},
        {"[1]", "the body is not a JSON object"},
        {"\"text\"", "the body is not a JSON object"},
        {std::string(good).insert(1, R"("score":9999,)"), "the body has a field the server does not take: \"score\""},
        {std::string(good).replace(good.find("\"Ann\""), 5, "[[[[1]]]]"), "the body's \"name\" is not a string"},
        {std::string(good).replace(good.find("0123456789abcdef0123"), 4, "XYZW"), "the body's \"ticket\" is not a ticket"},
        {std::string(good).replace(good.find("install-"), 8, "short"), "the body's \"install\" is not an install id"},
        {std::string(good).replace(good.find("2027-01-01"), 10, "tomorrow"),
         "the body's \"date\" is not a day written YYYY-MM-DD"},
        {std::string(good).replace(good.find("lexideck record 1\\n"), 19, ""), "the body has no \"record\""},
        {std::string(RunSubmission::kMostBodyBytes + 1, ' '), "the body is too large"},
        {"{\"name\":\"\xff\"}", "the body is not JSON"},
        // A field's name is said back only as far as it is plain text: the reason stays one line.
        {"{\"a\\nb\\u0000c\":\"x\"}", "the body has a field the server does not take: \"a?b?c\""},
    };
    for (const auto& c : cases) {
        const RunSubmission::Parsed p = RunSubmission::Parse(c.body);
        EXPECT_FALSE(p.submission) << c.body.substr(0, 80);
        EXPECT_EQ(p.fault, c.fault) << c.body.substr(0, 80);
    }
}

TEST(RunResult, RanksWonThenWordsThenCardsLeftThenFewerJokers) {
    // Each result ranks above the next.
    const RunResult order[] = {
        {true, 2, 0, 9, 0}, {true, 1, 30, 0, 0}, {true, 1, 5, 0, 0}, {true, 1, 5, 1, 0}, {false, 9, 9, 0, 0},
        {false, 9, 8, 0, 0}, {false, 0, 0, 0, 0},
    };
    for (size_t i = 0; i + 1 < std::size(order); ++i) EXPECT_GT(order[i].RankKey(), order[i + 1].RankKey()) << i;
    EXPECT_EQ((RunResult{true, 3, 4, 1, 100}.RankKey()), (RunResult{true, 3, 4, 1, 900}.RankKey()));  // score not ranked
}

TEST(RateLimiter, AllowsTheBurstThenTheRate) {
    RateLimiter limit(60, 3);  // one a second, three at once
    const auto t0 = RateLimiter::Clock::now();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limit.Allow("a", t0));
    EXPECT_FALSE(limit.Allow("a", t0));
    EXPECT_TRUE(limit.Allow("b", t0));  // each key its own
    // At one request a second, 500 ms earns half a request, too little. By 1600 ms 1.6 are earned
    // and one is spent, so at 1700 ms about 0.7 is there and the call is refused. The times are
    // passed in, so the test never sleeps.
    EXPECT_FALSE(limit.Allow("a", t0 + std::chrono::milliseconds(500)));
    EXPECT_TRUE(limit.Allow("a", t0 + std::chrono::milliseconds(1600)));
    EXPECT_FALSE(limit.Allow("a", t0 + std::chrono::milliseconds(1700)));
}

class RunStoreOnSqlite : public ::testing::Test {
protected:
    void SetUp() override {
        path = std::filesystem::temp_directory_path() /
               ("lexideck-runstore-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        // A file left by a run that never reached TearDown would bring its old rows into this
        // test.
        std::filesystem::remove(path);
        store = std::make_unique<RunStore>(Database::Open("sqlite:" + path.string()));
    }
    void TearDown() override {
        // The store goes first, so that the database is let go before its file and SQLite's -wal
        // and -shm side files are removed.
        store.reset();
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + end);
    }
    std::vector<std::pair<int64_t, std::string>> Board(const std::vector<BoardLine>& lines) {
        std::vector<std::pair<int64_t, std::string>> b;
        for (const BoardLine& l : lines) b.emplace_back(l.rank, l.name);
        return b;
    }
    std::filesystem::path path;
    std::unique_ptr<RunStore> store;
};

const std::string kDay = "2027-01-01";

TEST_F(RunStoreOnSqlite, TicketsAreTakenOnce) {
    store->AddTicket("t1", kDay, 100);
    store->AddTicket("t2", kDay, 50);
    EXPECT_EQ(store->TakeTicket("t1"), kDay);
    EXPECT_FALSE(store->TakeTicket("t1"));
    EXPECT_FALSE(store->TakeTicket("never"));
    // t2 was issued at 50, before 60, so it is gone although it was never taken.
    store->DropTicketsIssuedBefore(60);
    EXPECT_FALSE(store->TakeTicket("t2"));
}

TEST_F(RunStoreOnSqlite, RanksTiesAlikeAndCountsOneRunAnInstallADay) {
    ASSERT_TRUE(store->AddRun(kDay, "i1", "Ann", {true, 2, 5, 0, 100}));
    ASSERT_TRUE(store->AddRun(kDay, "i2", "Bob", {true, 2, 5, 0, 100}));
    ASSERT_TRUE(store->AddRun(kDay, "i3", "Cy", {false, 6, 0, 0, 300}));
    ASSERT_TRUE(store->AddRun(kDay, "i4", "Di", {true, 3, 0, 2, 150}));
    EXPECT_FALSE(store->AddRun(kDay, "i1", "Ann", {true, 9, 9, 0, 900}));
    ASSERT_TRUE(store->AddRun("2027-01-02", "i1", "Ann", {false, 0, 0, 0, 0}));
    EXPECT_EQ(store->RunsOn(kDay), 4);
    using B = std::vector<std::pair<int64_t, std::string>>;
    // A rank is one more than the number of better runs: Ann and Bob share 2, and Cy, with three
    // above, gets 4.
    EXPECT_EQ(Board(store->Top(kDay, 10)), (B{{1, "Di"}, {2, "Ann"}, {2, "Bob"}, {4, "Cy"}}));
    EXPECT_EQ(Board(store->Top(kDay, 2)), (B{{1, "Di"}, {2, "Ann"}}));
    // The number counts lines on each side by place in the list, not by rank, and the window is
    // clipped at the ends of the board.
    EXPECT_EQ(Board(store->Around(kDay, "Bob", 1)), (B{{2, "Ann"}, {2, "Bob"}, {4, "Cy"}}));
    EXPECT_EQ(Board(store->Around(kDay, "Ann", 2)), (B{{1, "Di"}, {2, "Ann"}, {2, "Bob"}, {4, "Cy"}}));
    EXPECT_EQ(Board(store->Around(kDay, "Cy", 1)), (B{{2, "Bob"}, {4, "Cy"}}));
    EXPECT_TRUE(store->Around(kDay, "Nobody", 3).empty());
    // This result is not on the board: its 6 cards left beat the 5 of Ann and Bob, and only Di
    // stands above, so the rank is 2.
    EXPECT_EQ(store->RankOf(kDay, {true, 2, 6, 0, 0}), 2);
    EXPECT_TRUE(store->HasRun(kDay, "i2"));
    EXPECT_FALSE(store->HasRun(kDay, "i9"));
}

TEST_F(RunStoreOnSqlite, DeletingAPlayerTakesTheirRunsOffEveryBoard) {
    ASSERT_TRUE(store->AddRun(kDay, "i1", "Ann", {true, 3, 5, 0, 100}));
    ASSERT_TRUE(store->AddRun("2027-01-02", "i1", "Ann", {true, 3, 5, 0, 100}));
    ASSERT_TRUE(store->AddRun(kDay, "i2", "Bob", {true, 2, 5, 0, 100}));
    EXPECT_EQ(store->DeletePlayer("i1"), 2);
    EXPECT_EQ(store->DeletePlayer("i1"), 0);
    EXPECT_EQ(store->RunsOn(kDay), 1);
    EXPECT_EQ(store->RunsOn("2027-01-02"), 0);
    // This equals Bob's run, and an equal run does not count as better, so with Ann's gone the
    // rank is 1.
    EXPECT_EQ(store->RankOf(kDay, {true, 2, 5, 0, 0}), 1);
    EXPECT_EQ(store->Top(kDay, 5).size(), 1u);
    ASSERT_TRUE(store->AddRun(kDay, "i1", "Ann", {false, 0, 0, 0, 0}));  // may play the day again
}

}  // namespace
