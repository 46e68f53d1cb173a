// The win's saves: levels finished, score and currency land together or not at all.
#include <limits>
#include <stdexcept>

#include "content/MainMenuScene.h"
#include "data/PlayerStatistics.h"
#include "leaderboard/LeaderboardSave.h"
#include "e2e/LevelPlay.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

namespace {

// A store that keeps what would be on disk apart from what the game sees, and can be made
// to fail part way through a transaction, as a crash would.
class CrashingStore : public engine::MemorySavedIntegers {
public:
    // What would survive a crash. A write outside a transaction lands here at once; writes inside
    // one arrive together at the outermost commit.
    std::map<std::string, int64_t> durable;
    // The order of sets, begins, commits and rollbacks, without the level record's writes made
    // outside transactions.
    std::vector<std::string> journal;
    int failAtSetInTransaction = -1;  // 0-based; -1: never

    // The throw comes before the base class stores anything, so the failing value reaches neither
    // view. The count goes up only inside a transaction: with a limit of 1, the set numbered 0
    // passes and the next one throws.
    void Set(const std::string& key, int64_t value) override {
        if (_depth > 0 && _setsInTransaction++ == failAtSetInTransaction) throw std::runtime_error("power lost");
        MemorySavedIntegers::Set(key, value);
        // The level's record writes each action on its own, outside every transaction.
        if (key.rfind("record", 0) == 0 && _depth == 0) {
            durable[key] = value;
            return;
        }
        journal.push_back("set " + key);
        if (_depth == 0) durable[key] = value;
    }
    void BeginTransaction() override {
        MemorySavedIntegers::BeginTransaction();
        // Only the outermost begin restarts the count, so sets in nested transactions are numbered
        // on from those before them.
        if (_depth++ == 0) _setsInTransaction = 0;
        journal.push_back("begin");
    }
    void CommitTransaction() override {
        MemorySavedIntegers::CommitTransaction();
        // The base has committed by now, so its values are complete. They replace the durable map
        // whole, and only when the last open level closes; an inner commit leaves the disk as it
        // was.
        if (_depth > 0 && --_depth == 0) durable = values;
        journal.push_back("commit");
    }
    void RollbackTransaction() override {
        // The base class restores the game's view. The durable map needs no undoing, as nothing is
        // written to it while a transaction is open.
        MemorySavedIntegers::RollbackTransaction();
        if (_depth > 0) --_depth;
        journal.push_back("rollback");
    }

private:
    // Open transactions, counting nested ones; 0 means that writes go straight to the disk.
    int _depth = 0;
    int _setsInTransaction = 0;
};

// Two equal levels, so a player with one finished level still has a second to win.
const std::vector<Record> kRecords = {{{3}, {1}, 20}, {{3}, {1}, 20}};

}  // namespace

TEST(SaveOnWinTest, TheThreeSavesOfAWinAndItsStatisticsAreOneTransaction) {
    auto store = std::make_unique<CrashingStore>();
    // Play takes ownership of the store, so this pointer is good only as long as the Play below
    // lives.
    CrashingStore* disk = store.get();
    Play play(kRecords, 1, 40, u"", std::move(store));
    play.runner.Step();
    // Drops what starting the level wrote, so the journal begins with the win's own transaction.
    disk->journal.clear();
    play.PlayToWin();
    ASSERT_EQ(play.Manager().state, State::Finished);
    const std::vector<std::string> progress = {"begin", std::string("set ") + GameData::LEVELS_FINISHED_KEY,
                                               std::string("set ") + GameData::TOTAL_PLAYER_SCORE_KEY,
                                               std::string("set ") + GameData::TOTAL_PLAYER_CURRENCY};
    // Strictly more entries than the four expected: this keeps the range below within the journal
    // and demands that something follows the three saves.
    ASSERT_GT(disk->journal.size(), progress.size());
    EXPECT_EQ(std::vector<std::string>(disk->journal.begin(), disk->journal.begin() + 4), progress);
    // After them only the statistics and the level's result for the leaderboard, inside the
    // same outermost transaction.
    int depth = 1;
    // The depth starts at 1 for the begin already checked. A nested begin and commit take it to 2
    // and back to 1, and it may reach 0 only at the last entry. A rollback would land in the last
    // branch and fail.
    for (size_t i = progress.size(); i < disk->journal.size(); ++i) {
        const std::string& entry = disk->journal[i];
        if (entry == "begin") ++depth;
        else if (entry == "commit") --depth;
        else EXPECT_TRUE(entry.rfind("set stats", 0) == 0 || entry.rfind("set board", 0) == 0) << entry;
        EXPECT_TRUE(depth > 0 || i + 1 == disk->journal.size()) << "a write after the win's commit: " << entry;
    }
    EXPECT_EQ(depth, 0);
    // The win turns one finished level into two and pays 50 to both totals, so the currency goes
    // from 40 to 90.
    EXPECT_EQ(disk->durable[GameData::LEVELS_FINISHED_KEY], 2);
    EXPECT_EQ(disk->durable[GameData::TOTAL_PLAYER_SCORE_KEY], 50);
    EXPECT_EQ(disk->durable[GameData::TOTAL_PLAYER_CURRENCY], 90);
    EXPECT_EQ(disk->durable[PlayerStatistics::LEVELS_WON_KEY], 1);
    EXPECT_EQ(disk->durable[LeaderboardSave::LAST_LEVEL_KEY], 2);
    EXPECT_EQ(disk->durable[LeaderboardSave::LAST_WON_KEY], 1);
}

TEST(SaveOnWinTest, ACrashBetweenTheSavesLeavesTheLevelUnfinishedAndUnpaid) {
    // After the level was marked, after the score was added, at the first statistic.
    for (int failAt : {1, 2, 3}) {
        SCOPED_TRACE(failAt);
        auto store = std::make_unique<CrashingStore>();
        CrashingStore* disk = store.get();
        Play play(kRecords, 1, 40, u"", std::move(store));
        play.runner.Step();
        // Set only after the level has started, so the failure is kept for the win. Set 0 marks
        // the level, 1 adds the score, 2 the currency and 3 is the first statistic.
        disk->failAtSetInTransaction = failAt;
        const auto before = disk->durable;
        bool crashed = false;
        try {
            play.PlayToWin();
        } catch (const std::runtime_error&) {
            crashed = true;
        }
        ASSERT_TRUE(crashed);
        EXPECT_EQ(disk->durable[GameData::LEVELS_FINISHED_KEY], 1) << "a level is never finished without its points";
        // Compares whether the key exists, not its value, since the score may never have been
        // written before the win.
        EXPECT_EQ(disk->durable.count(GameData::TOTAL_PLAYER_SCORE_KEY), before.count(GameData::TOTAL_PLAYER_SCORE_KEY));
        EXPECT_EQ(disk->durable[GameData::TOTAL_PLAYER_CURRENCY], 40);
        // Counted instead of read with brackets, which would add the missing key with a zero.
        EXPECT_EQ(disk->durable.count(PlayerStatistics::LEVELS_WON_KEY), 0u);
        // The game's own view is rolled back too, so a replay earns the level once.
        EXPECT_EQ(play.SavedValue(GameData::LEVELS_FINISHED_KEY), 1);
        EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), 40);
    }
}

TEST(SaveOnWinTest, TotalsNearThe32BitLimitStopThereInsteadOfWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    Play play(kRecords, kMax, kMax - 10);
    // Room for 20 more points and 10 more currency, less than the 50 that the win in the first
    // test pays, so both sums would pass the limit.
    play.saved->Set(GameData::TOTAL_PLAYER_SCORE_KEY, kMax - 20);
    play.runner.Step();
    // One past the finished count would overflow here, so the level number has to stay at the
    // limit.
    EXPECT_EQ(play.Manager().CurrentLevelAsInt(), kMax) << "the last level number replays";
    play.PlayToWin();
    ASSERT_EQ(play.Manager().state, State::Finished);
    EXPECT_EQ(play.SavedValue(GameData::LEVELS_FINISHED_KEY), kMax);
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_SCORE_KEY), kMax);
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), kMax);
}

TEST(SaveOnWinTest, TheMenuNamesTheLastLevelAtThe32BitLimit) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    Play play(kRecords, kMax, 0);
    play.world.RegisterScene("MainMenu", [] { content::BuildMainMenuScene(); });
    play.world.LoadSceneNow(1);
    play.runner.Step();
    std::vector<std::string> texts;
    for (engine::Object* root : play.world.Roots())
        for (auto* label : root->FindAllInDescendants<engine::TextLabel>(true)) texts.push_back(label->text);
    // Compared as a whole text, so a wrapped or negative number would not match.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Next up: Level " + std::to_string(kMax)), texts.end());
}
