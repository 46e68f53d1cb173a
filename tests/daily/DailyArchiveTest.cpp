// The archive of past dailies: its days, a deal played from it that is never counted, each
// day's counted result kept for it; and the daily's result on the leaderboard, ranked only
// where the tuner made a table for its deal.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "StartedGame.h"
#include "content/DailyArchiveTemplate.h"
#include "content/DailyBoardTemplate.h"
#include "content/GameSetup.h"
#include "daily/DailyArchive.h"
#include "daily/DailyArchiveScreen.h"
#include "daily/DailyDate.h"
#include "daily/DailyPlay.h"
#include "daily/DailyRecords.h"
#include "daily/DailyResultScreen.h"
#include "data/GameData.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "flow/GameManager.h"
#include "leaderboard/LeaderboardScreen.h"
#include "leaderboard/RankTableFile.h"
#include "support/FileTextResources.h"

namespace {

using Store = StartedGame::Store;

// The shipped assets, with the daily's rank tables taken from the tests' own small file
// (made by the tuner with a field of 200 on the rotation's first two deals).
class AssetsWithDailyTables : public engine::TextResources {
public:
    AssetsWithDailyTables() : _assets(std::filesystem::path(LEXIDECK_TEST_ASSETS)) {}
    std::optional<std::string> Load(const std::string& path) override {
        if (path != "ranks/daily") return _assets.Load(path);
        std::ifstream in(std::filesystem::path(LEXIDECK_TEST_FIXTURES) / "ranks" / "daily.txt");
        std::stringstream text;
        text << in.rdbuf();
        return in ? std::optional<std::string>(text.str()) : std::nullopt;
    }

private:
    engine::FileTextResources _assets;
};

class Game : public StartedGame {
public:
    explicit Game(const Store& saved = {}) : StartedGame(saved, 7, std::make_unique<AssetsWithDailyTables>()) {}
    DailyRecords Books() { return DailyRecords(*world.services().saved); }
};

const int32_t kStart = DailyDate::RotationStart();

// A player past the campaign's hints, so nothing waits on a tutorial.
const Store kPastHints = StartedGame::PastTheHints();

}  // namespace

TEST(DailyArchive, ListsTheDaysFromTheFirstToYesterdayNewestFirst) {
    EXPECT_TRUE(DailyArchive::Days(kStart - 30).empty()) << "a clock before the rotation";
    EXPECT_TRUE(DailyArchive::Days(kStart).empty()) << "on the first day nothing is past";
    EXPECT_EQ(DailyArchive::Days(kStart + 1), (std::vector<int32_t>{kStart}));
    EXPECT_EQ(DailyArchive::Days(kStart + 3), (std::vector<int32_t>{kStart + 2, kStart + 1, kStart}));
    EXPECT_EQ(DailyArchive::Days(kStart + 400).size(), 400u);
}

// Whatever day it deals (today's open daily among them), a deal from the archive counts
// nothing: no attempt, no streak, no daily statistics, no record that comes back counted.
TEST(DailyArchive, APracticeDealIsNeverCounted) {
    const int32_t today = DailyDate::LocalToday();
    struct Case {
        const char* name;
        int32_t day;
    };
    const Case cases[] = {{"today", today}, {"yesterday", today - 1}, {"the first day", kStart},
                          {"before the first day", kStart - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(kPastHints);
        ASSERT_TRUE(game.started);
        const std::optional<DailyPlaying> playing = DailyArchive::Practice(c.day);
        ASSERT_TRUE(playing);
        EXPECT_FALSE(playing->counted);
        DailyPlay::PlayNext(*playing);
        game.world.LoadSceneNow(2);  // the level scene, as the game registers it
        game.run.Step(2);
        ASSERT_TRUE(game.Manager() && game.Manager()->IsDaily());
        EXPECT_EQ(game.Manager()->Daily()->deal, DailyPlay::Rotation().rotation->DealFor(c.day));
        EXPECT_FALSE(game.Manager()->Daily()->counted);
        game.PlayOut();
        ASSERT_FALSE(game.InPlay());
        game.run.RunSeconds(4);

        EXPECT_EQ(game.Books().StateOf(today), DailyRecords::Day::Open) << "today's daily is still to play";
        EXPECT_EQ(game.Books().StateOf(c.day), DailyRecords::Day::Open);
        const DailyRecords::Stats stats = game.Books().StatsOn(today);
        EXPECT_EQ(stats.played, 0);
        EXPECT_EQ(stats.streak, 0);
        EXPECT_EQ(stats.bestStreak, 0);
        EXPECT_FALSE(game.Books().LastResult());
        EXPECT_FALSE(game.Books().ResultOn(c.day));
        for (const auto& [key, value] : game.Saved()) EXPECT_NE(key.rfind("daily", 0), 0u) << key << " was saved";

        DailyResultScreen* screen = game.Find<DailyResultScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->titleText->text, "Practice " + DailyDate::Text(c.day));
        EXPECT_NE(screen->statsText->text.find(DailyResultScreen::kPractice), std::string::npos);
    }
}

TEST(DailyArchive, EachDaySaysHowItsCountedAttemptWent) {
    engine::MemorySavedIntegers saved;
    DailyRecords books(saved);
    const int32_t won = kStart + 4, lost = kStart + 5;
    ASSERT_TRUE(books.StartAttempt(won));
    ASSERT_TRUE(books.Finish(won, {DailyDate::Text(won), true, 6, 6, 4, 1, {true, true}}));
    ASSERT_TRUE(books.StartAttempt(lost));
    ASSERT_TRUE(books.Finish(lost, {DailyDate::Text(lost), false, 300, 6, 0, 0, {false}}));

    const std::optional<DailyResult> first = books.ResultOn(won);
    ASSERT_TRUE(first) << "a later day leaves an earlier one's result";
    EXPECT_EQ(*first, (DailyResult{DailyDate::Text(won), true, 6, 6, 4, 1, {}}));
    EXPECT_EQ(books.ResultOn(lost)->words, 255) << "a count past a byte is kept at its most";
    EXPECT_FALSE(books.ResultOn(kStart + 3));

    EXPECT_EQ(DailyArchive::Line(books, won), DailyDate::Text(won) + "   6/6 words, 4 cards left");
    EXPECT_EQ(DailyArchive::Line(books, kStart + 3), DailyDate::Text(kStart + 3) + "   not played");
}

TEST(DailyArchive, TheScreenPagesThroughTheDaysAndDealsTheOnePressed) {
    Game game;
    ASSERT_TRUE(game.started);
    engine::Object* root = game.world.CreateObject("Archive");
    auto* screen = root->AddComponent<DailyArchiveScreen>();
    for (int i = 0; i < 6; ++i) {
        screen->dayButtons.emplace_back(game.world.CreateObject("Day", root));
        screen->dayLabels.emplace_back(screen->dayButtons.back()->AddComponent<engine::TextLabel>());
    }
    screen->ShowFrom(kStart + 8);  // eight past days: a full page and two
    EXPECT_EQ(screen->Pages(), 2);
    EXPECT_EQ(screen->dayLabels[0]->text.substr(0, 10), DailyDate::Text(kStart + 7));
    screen->OlderPressed();
    EXPECT_EQ(screen->Page(), 1);
    EXPECT_EQ(screen->dayLabels[1]->text.substr(0, 10), DailyDate::Text(kStart));
    EXPECT_FALSE(screen->dayButtons[2]->ActiveSelf()) << "no line past the first day";
    screen->OlderPressed();
    EXPECT_EQ(screen->Page(), 1);
    EXPECT_FALSE(screen->DayPressed(2));
    ASSERT_TRUE(screen->DayPressed(1));
    game.run.Step(2);
    ASSERT_TRUE(game.Manager() && game.Manager()->IsDaily());
    EXPECT_EQ(game.Manager()->Daily()->day, kStart);
    EXPECT_FALSE(game.Manager()->Daily()->counted);
}

// Ranked in its deal's own table when the tuner made one; else the board says so, with no
// rank at all.
TEST(DailyBoard, RanksTheResultOnlyInItsDealsTable) {
    Game game;
    ASSERT_TRUE(game.started);
    const DailyDeal first = DailyPlay::Rotation().rotation->DealFor(kStart);
    const RankTableFile::Read tables = RankTableFile::Parse(*game.world.services().text->Load("ranks/daily"));
    ASSERT_EQ(tables.fault, "");
    const auto table = tables.tables.find(RankTableFile::DailyKey(first.level, first.levelSeed));
    ASSERT_NE(table, tables.tables.end()) << "the fixture holds the first day's table";

    const DailyResult result{DailyDate::Text(kStart), true, 6, 6, 3, 0, {true, true, true}};
    engine::Object* board = content::OpenDailyBoard(result);
    auto* screen = board->GetComponent<LeaderboardScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->FinalRank(), table->second.RankOf(OutcomeOf(result)));
    engine::Destroy(board);

    // The fixture has no table for the third day's deal.
    const DailyResult other{DailyDate::Text(kStart + 2), true, 6, 6, 3, 0, {true}};
    ASSERT_EQ(tables.tables.count(RankTableFile::DailyKey(DailyPlay::Rotation().rotation->DealFor(kStart + 2).level,
                                                          DailyPlay::Rotation().rotation->DealFor(kStart + 2).levelSeed)),
              0u);
    engine::Object* none = content::OpenDailyBoard(other);
    EXPECT_EQ(none->FindInDescendants<LeaderboardScreen>(), nullptr);
    bool said = false;
    for (auto* label : none->FindAllInDescendants<engine::TextLabel>())
        said = said || label->text == "No simulated players have played the daily of " + other.date + " yet.";
    EXPECT_TRUE(said);
}

// The pages' buttons stand within the width of the days' buttons, so on a folded card, where
// the card's edge comes nearer, neither reaches past the days towards it.
TEST(DailyArchive, ThePageButtonsStayWithinTheDaysWidth) {
    Game game;
    ASSERT_TRUE(game.started);
    engine::Object* root = content::OpenDailyArchive(kStart + 20);
    auto* screen = root->GetComponent<DailyArchiveScreen>();
    ASSERT_NE(screen, nullptr);
    auto extent = [](const engine::Object& o) {
        return std::abs(o.rect().anchoredPosition.x) + o.rect().sizeDelta.x / 2;
    };
    const float days = extent(*screen->dayButtons.front());
    for (engine::Object* turn : {screen->newerButton.Get(), screen->olderButton.Get()}) {
        ASSERT_NE(turn, nullptr);
        EXPECT_LE(extent(*turn), days + 0.5f) << turn->name;
    }
}
