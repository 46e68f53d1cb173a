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

#include "StartedGame.h"
#include "content/GameSetup.h"
#include "daily/DailyDate.h"
#include "daily/DailyRecords.h"
#include "data/TempDir.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "flow/GameManager.h"
#include "record/EndState.h"
#include "saves_sqlite/SqliteSavedIntegers.h"

namespace {

namespace fs = std::filesystem;
using OpenStore = std::function<std::unique_ptr<engine::SavedIntegers>(const fs::path&)>;

const StartedGame::Store kPastHints = StartedGame::PastTheHints();

// The real game started on the store given, as the program starts it.
class Game : public StartedGame {
public:
    explicit Game(std::unique_ptr<engine::SavedIntegers> saved)
        : StartedGame({}, 7, nullptr, [&saved](engine::ServiceSet& s) { s.saved = std::move(saved); }) {}
    DailyRecords Books() { return DailyRecords(*world.services().saved); }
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
            StartedGame::Store kept = kPastHints;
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
                ASSERT_TRUE(game.InPlay()) << "killed during play";
                seen = EndState::OfLiveLevel().hash;
                if (sqlite) fs::copy(data, killed, fs::copy_options::recursive);
                else kept = static_cast<engine::MemorySavedIntegers&>(*game.world.services().saved).values;
            }
            if (nextDay) LocalZone::Set("EAR-14");
            const int32_t today = DailyDate::LocalToday();
            ASSERT_EQ(today > dealtOn, nextDay);
            Game again(open(killed));
            ASSERT_TRUE(again.started);
            GameManager* manager = again.Manager();
            ASSERT_TRUE(manager && manager->IsDaily()) << "the daily came back at the start";
            EXPECT_TRUE(manager->Daily()->counted);
            EXPECT_EQ(manager->Daily()->day, dealtOn);
            EXPECT_EQ(EndState::OfLiveLevel().hash, seen) << "the same deal with the same cards placed";
            EXPECT_EQ(again.Books().AttemptInProgress(), dealtOn);
            EXPECT_EQ(again.Books().StatsOn(today).played, 1) << "no second attempt counted";

            again.Place(400);
            ASSERT_FALSE(again.InPlay());
            again.run.RunSeconds(4);
            EXPECT_EQ(again.Books().StateOf(dealtOn), DailyRecords::Day::Played);
            ASSERT_TRUE(again.Books().ResultOn(dealtOn));
            EXPECT_EQ(again.Books().StatsOn(today).played, 1);
            if (nextDay) {
                EXPECT_EQ(again.Books().StateOf(today), DailyRecords::Day::Open) << "the new day's daily waits";
            }
        }
}
