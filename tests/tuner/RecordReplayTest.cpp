// Games played through the real level by the tuner's players, each replayed from the record
// the game kept of it: the replay must reach the very state the game recorded at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "tuner/PreparedTunerGame.h"
#include "CarefulPlayer.h"
#include "PatientPlayer.h"
#include "GameRunner.h"
#include "HeadlessLevel.h"
#include "RandomPlayer.h"
#include "RecordReplay.h"
#include "TunerSetup.h"
#include "WordOdds.h"
#include "data/GameDesignData.h"
#include "data/TempDir.h"
#include "engine/Hash.h"
#include "record/RecordStore.h"
#include "record/RecordText.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class RecordedGames : public PreparedTunerGame {
protected:

    // Plays one game and returns its record as the game exports it.
    static std::string PlayAndExport(Player& player, int level, uint32_t seed) {
        HeadlessLevel play(LEXIDECK_TEST_ASSETS, kFrame);
        WordOdds odds(play.Words(), GameDesignData::Get().lettersInRarityOrder);
        GameRunner runner(play, odds, GameDesignData::Get().jokerCardPrice, GameDesignData::Get().undoPrice);
        runner.Play(player, level, seed);
        play.Wait();  // the frame after the ending, in which the game records it
        const RecordStore::Loaded newest = RecordStore(play.Store()).Newest();
        EXPECT_TRUE(newest.record) << newest.fault;
        return newest.record ? RecordText::Write(*newest.record) : std::string();
    }

    struct Replayed {
        int code = -1;
        std::string out, err;
    };
    static Replayed Replay(const std::string& text) {
        // A folder of its own: tests run side by side, and under node every process has one pid.
        TempDir dir;
        const auto path = dir.path / "level.record";
        std::ofstream(path, std::ios::binary) << text;
        std::ostringstream out, err;
        Replayed r;
        r.code = ReplayRecordFile(path.string(), LEXIDECK_TEST_ASSETS, out, err);
        r.out = out.str();
        r.err = err.str();
        return r;
    }

    static std::string Signed(const std::string& body) {
        char check[32];
        std::snprintf(check, sizeof check, "check %016llx\n", static_cast<unsigned long long>(engine::Fnv1a::Of(body)));
        return body + check;
    }
};

}  // namespace

TEST_F(RecordedGames, EachReplaysToTheStateItEndedIn) {
    ASSERT_FALSE(fault) << *fault;
    HeadlessLevel words(LEXIDECK_TEST_ASSETS, kFrame);
    WordOdds odds(words.Words(), GameDesignData::Get().lettersInRarityOrder);
    CarefulPlayer careful(odds, false), withJoker(odds, true);
    RandomPlayer random;
    struct Game {
        Player* player;
        int level;
        uint32_t seed;
    };
    const Game games[] = {{&careful, 3, 1}, {&withJoker, 6, 8}, {&withJoker, 11, 3},
                          {&random, 12, 4}, {&random, 30, 2},   {&careful, 45, 9}};
    int won = 0, lost = 0;
    for (const Game& g : games) {
        SCOPED_TRACE(g.player->Name() + " on level " + std::to_string(g.level));
        const std::string text = PlayAndExport(*g.player, g.level, g.seed);
        ASSERT_NE(text.find("\nend "), std::string::npos);
        const Replayed r = Replay(text);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        if (::testing::Test::HasFailure()) std::cerr << text;
        won += text.find("\noutcome won\n") != std::string::npos;
        lost += text.find("\noutcome lost\n") != std::string::npos;
        // The state printed is the one the game recorded as the level ended.
        const std::string end = text.substr(text.find("\nend ") + 5, 16);
        EXPECT_NE(r.out.find("state " + end), std::string::npos) << r.out;
    }
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

// A record changed by hand, and signed again so that it reads, must still be refused when
// what it says did not happen: an action that takes no effect at its time, another deal,
// other data. Each is refused with one line naming what is wrong.
TEST_F(RecordedGames, AReplayRefusesActionsThatCannotHappenAndOtherData) {
    ASSERT_FALSE(fault) << *fault;
    HeadlessLevel words(LEXIDECK_TEST_ASSETS, kFrame);
    WordOdds odds(words.Words(), GameDesignData::Get().lettersInRarityOrder);
    CarefulPlayer careful(odds, false);
    const std::string text = PlayAndExport(careful, 12, 5);
    const std::string body = text.substr(0, text.rfind("check "));
    ASSERT_NE(body.find("\noutcome won\n"), std::string::npos) << body;
    const size_t firstTap = body.find(" input tap ");
    ASSERT_NE(firstTap, std::string::npos) << body;
    const size_t lineStart = body.rfind('\n', firstTap) + 1, lineEnd = body.find('\n', firstTap);
    const std::string tapLine = body.substr(lineStart, lineEnd - lineStart);
    const std::string frame = tapLine.substr(0, tapLine.find(' '));
    auto with = [&](const std::string& from, const std::string& to) {
        std::string changed = body;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    struct Case {
        const char* what;
        std::string body;
        const char* fault;
    };
    const Case cases[] = {
        {"a tap on a slot that is not the row's open one", with(tapLine, frame + " input tap 0 0"),
         "it takes no effect"},
        {"a joker bought without the coins for it", with(tapLine + "\n", tapLine + "\n" + frame + " held joker\n"),
         "it takes no effect"},
        {"the deck played with other seeds", with("\nseeds ", "\nseeds 1"), "frame "},
        {"other design data", with("\ndesign ", "\ndesign 0").erase(body.find("\ndesign ") + 24, 1),
         "the record was made with other design data"},
        {"another ending", with("\noutcome won\n", "\noutcome lost\n"), "the record says the level was lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string changed = c.body;
        // A line added counts as one more action.
        const size_t count = changed.find("\nactions ") + 9;
        const size_t lines =
            static_cast<size_t>(std::count(changed.begin() + static_cast<long>(count), changed.end(), '\n')) - 1;
        changed.replace(count, changed.find('\n', count) - count, std::to_string(lines));
        const Replayed r = Replay(Signed(changed));
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.fault), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// A game in which the patient player with money took a placement back: the record keeps the
// undo, and the replay does it at its frame and comes to the same end.
TEST_F(RecordedGames, AnUndoIsRecordedAndReplayed) {
    ASSERT_FALSE(fault) << *fault;
    HeadlessLevel words(LEXIDECK_TEST_ASSETS, kFrame);
    WordOdds odds(words.Words(), GameDesignData::Get().lettersInRarityOrder);
    PatientPlayer withMoney(odds, true);
    std::string text;
    for (uint32_t seed = 1; seed <= 10 && text.find(" undo\n") == std::string::npos; ++seed)
        text = PlayAndExport(withMoney, 20, seed);
    ASSERT_NE(text.find(" undo\n"), std::string::npos) << "no game of the first ten seeds took a placement back";
    const Replayed r = Replay(text);
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string end = text.substr(text.find("\nend ") + 5, 16);
    EXPECT_NE(r.out.find("state " + end), std::string::npos) << r.out;
    // Without the undo the same record goes another way, and the replay says so.
    std::string body = text.substr(0, text.rfind("check "));
    const size_t undo = body.find(" undo\n");
    const size_t lineStart = body.rfind('\n', undo) + 1;
    body.erase(lineStart, undo + 6 - lineStart);
    EXPECT_NE(Replay(Signed(body)).code, 0);
}

// The deck deals from where it stood: the same card placed again is followed by the same deal.
TEST_F(RecordedGames, AfterAnUndoTheDeckDealsAgainWhatItDealt) {
    ASSERT_FALSE(fault) << *fault;
    HeadlessLevel play(LEXIDECK_TEST_ASSETS, kFrame);
    const int price = GameDesignData::Get().jokerCardPrice + GameDesignData::Get().undoPrice;
    play.Start(20, 3, price);
    // The first taps of a level may come while its intro still covers the rows; then again.
    TableView start, placed;
    int row = 0;
    for (int attempt = 0; attempt < 100 && !placed.undoOffered; ++attempt) {
        start = play.View();
        row = 0;
        while (!start.rows[static_cast<size_t>(row)].tappable) ++row;
        play.Perform(Move::Tap(row));
        placed = play.View();
    }
    ASSERT_TRUE(placed.undoOffered);
    play.Perform(Move::Undo());
    const TableView undone = play.View();
    EXPECT_EQ(undone.handLetter, start.handLetter);
    EXPECT_EQ(undone.deckCount, start.deckCount);
    EXPECT_EQ(play.RowLetters(row), start.rows[static_cast<size_t>(row)].letters);
    EXPECT_FALSE(undone.undoOffered);
    play.Perform(Move::Tap(row));
    EXPECT_EQ(play.View().handLetter, placed.handLetter);
}
