// A counted daily killed mid-play, in either store the game keeps its progress in (in memory
// as the browser's text is, and the desktop's SQLite folder reopened): it comes back at the
// next start as the same attempt, dealt the same with the same cards placed, counted once,
// and when finished its result is that day's.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/GameSetup.h"
#include "daily/DailyDate.h"
#include "daily/DailyRecords.h"
#include "data/GameData.h"
#include "data/TempDir.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "monkey/CarefulChoice.h"
#include "record/EndState.h"
#include "saves_sqlite/SqliteSavedIntegers.h"
#include "support/FileTextResources.h"

namespace {

namespace fs = std::filesystem;
using OpenStore = std::function<std::unique_ptr<engine::SavedIntegers>(const fs::path&)>;

const std::map<std::string, int64_t> kPastHints = {
    {GameData::LEVELS_FINISHED_KEY, 12},      {GameData::TUTORIAL_BASICS_KEY, 1},  {GameData::TUTORIAL_EARLYCOLLECT_KEY, 1},
    {GameData::TUTORIAL_JOKER_KEY, 1},        {GameData::TUTORIAL_TARGET_KEY, 1},  {GameData::TUTORIAL_UNKNOWNWORD_KEY, 1}};

// The real game started on the store `open` gives, as the program starts it.
class Game {
public:
    explicit Game(std::unique_ptr<engine::SavedIntegers> saved) {
        world.SetScreenSize(1080, 1920);
        auto& s = world.services();
        s.random = std::make_unique<engine::RandomSource>(7);
        s.text = std::make_unique<engine::FileTextResources>(std::filesystem::path(LEXIDECK_TEST_ASSETS));
        s.saved = std::move(saved);
        started = content::SetUpGame(world, LEXIDECK_TEST_ASSETS) == 0;
    }
    DailyRecords Books() { return DailyRecords(*world.services().saved); }
    static GameManager* Manager() { return GameManager::Instance().Get(); }
    static bool InPlay() {
        GameManager* m = Manager();
        return m && m->AllGameElements() && m->IsInPlay();
    }
    // Places cards where the careful player would, each let to land, until `cards` are
    // placed or the level ends.
    void Place(int cards) {
        for (int i = 0; i < cards && InPlay(); ++i) {
            if (!run.RunUntil([&] { return !InPlay() || Ready(); }, 20) || !InPlay()) return;
            IncompleteWord* row = monkey::CarefulRow(*GameManager::LiveElements());
            ASSERT_NE(row, nullptr);
            run.Tap(monkey::NextFreeSlot(*row)->object().rect().WorldPosition().xy());
            run.RunSeconds(1.0f);
        }
    }

    engine::Engine world;
    engine::HeadlessRunner run{world};
    bool started = false;

private:
    static bool Ready() {
        const GameElements* level = GameManager::LiveElements();
        return level && Manager()->state == GameManager::GameState::Playing && monkey::HandCard(*level) &&
               monkey::CarefulRow(*level);
    }
};

// The player's clock at a time zone's offset from UTC, POSIX style ("LAT+12" is twelve hours
// behind), put back as it was when this goes.
class LocalZone {
public:
    explicit LocalZone(const char* zone) {
        if (const char* was = getenv("TZ")) _was = was;
        Set(zone);
    }
    ~LocalZone() { _was ? Set(_was->c_str()) : (unsetenv("TZ"), tzset()); }
    static void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> _was;
};

}  // namespace

// Killed with three cards placed and started again on what the kill left: in memory, the
// store copied; on the desktop, its SQLite folder copied while the game holds it open. Also
// with the player's date moved on by the next start (a zone twelve hours behind UTC, then
// fourteen ahead): the attempt comes back as the one of the day it was dealt on, and its
// result is that day's, leaving the new day open.
TEST(DailyKill, ACountedDailyKilledMidPlayComesBackAsTheSameAttemptInEitherStore) {
    TempDir folder;
    for (const bool sqlite : {false, true})
        for (const bool nextDay : {false, true}) {
            SCOPED_TRACE(std::string(sqlite ? "sqlite" : "memory") + (nextDay ? ", resumed the next day" : ""));
            const fs::path data = folder.path / ("data" + std::to_string(sqlite) + std::to_string(nextDay));
            const fs::path killed = data.string() + "-killed";
            std::map<std::string, int64_t> kept = kPastHints;
            const OpenStore open = [&](const fs::path& dir) -> std::unique_ptr<engine::SavedIntegers> {
                if (sqlite) return std::make_unique<engine::SqliteSavedIntegers>(dir);
                auto store = std::make_unique<engine::MemorySavedIntegers>();
                store->values = kept;
                return store;
            };
            if (sqlite) {
                std::unique_ptr<engine::SavedIntegers> first = open(data);
                for (const auto& [key, value] : kPastHints) first->Set(key, value);
            }
            LocalZone zone("LAT+12");
            const int32_t dealtOn = DailyDate::LocalToday();
            uint64_t seen = 0;
            {
                Game game(open(data));
                ASSERT_TRUE(game.started);
                ASSERT_EQ(content::StartDaily(game.world, dealtOn), 0);
                game.Place(3);
                ASSERT_TRUE(Game::InPlay()) << "killed during play";
                seen = EndState::OfLiveLevel().hash;
                if (sqlite) fs::copy(data, killed, fs::copy_options::recursive);
                else kept = static_cast<engine::MemorySavedIntegers&>(*game.world.services().saved).values;
            }
            if (nextDay) LocalZone::Set("EAR-14");
            const int32_t today = DailyDate::LocalToday();
            ASSERT_EQ(today > dealtOn, nextDay);
            Game again(open(killed));
            ASSERT_TRUE(again.started);
            GameManager* manager = Game::Manager();
            ASSERT_TRUE(manager && manager->IsDaily()) << "the daily came back at the start";
            EXPECT_TRUE(manager->Daily()->counted);
            EXPECT_EQ(manager->Daily()->day, dealtOn);
            EXPECT_EQ(EndState::OfLiveLevel().hash, seen) << "the same deal with the same cards placed";
            EXPECT_EQ(again.Books().AttemptInProgress(), dealtOn);
            EXPECT_EQ(again.Books().StatsOn(today).played, 1) << "no second attempt counted";

            again.Place(400);
            ASSERT_FALSE(Game::InPlay());
            again.run.RunSeconds(4);
            EXPECT_EQ(again.Books().StateOf(dealtOn), DailyRecords::Day::Played);
            ASSERT_TRUE(again.Books().ResultOn(dealtOn));
            EXPECT_EQ(again.Books().StatsOn(today).played, 1);
            if (nextDay) {
                EXPECT_EQ(again.Books().StateOf(today), DailyRecords::Day::Open) << "the new day's daily waits";
            }
        }
}
