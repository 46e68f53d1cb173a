// The recorded games kept beside this file: each is played again through the real level and
// must end as its .end file says, so a change in the rules shows here as a game that no
// longer replays, or ends otherwise. An intended change is re-recorded with
//   lexideck-tuner --record-games tests/recorded
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tuner/PreparedTunerGame.h"
#include "GameRecipe.h"
#include "RecordedGames.h"
#include "ScriptedGame.h"
#include "TunerSetup.h"
#include "data/TempDir.h"
#include "record/RecordText.h"

namespace {

const std::filesystem::path kFolder = LEXIDECK_TEST_RECORDED;
constexpr const char* kRerecord =
    "\n(if the change is intended, record the games again: lexideck-tuner --record-games tests/recorded)";

class RecordedFolder : public PreparedTunerGame {
protected:

    static std::vector<GameRecipe> Recipes() {
        std::vector<GameRecipe> recipes;
        const auto wrong = GameRecipe::ParseList(ReadAll(kFolder / RecordedGames::kRecipes), recipes);
        EXPECT_FALSE(wrong) << *wrong;
        EXPECT_FALSE(recipes.empty());
        return recipes;
    }

    // A game killed and resumed is kept as one record that goes on past the kill to an end.
    static bool SpansAResume(const GameRecipe& game, const std::string& result) {
        const RecordText::Read read = RecordText::Parse(ReadAll(kFolder / (game.name + ".record")));
        if (!read.record || (result != "won" && result != "lost")) return false;
        int placed = 0;
        for (const Action& a : read.record->actions) placed += Action::NamesPlace(a.kind);
        return placed > game.resumeAfter;
    }

    // The stored end's value of a field ("blackouts 3" gives "3").
    static std::string Stored(const std::string& end, const std::string& field) {
        std::istringstream lines(end);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(field + " ", 0) == 0) return line.substr(field.size() + 1);
        return {};
    }
};

TEST_F(RecordedFolder, EachReplaysToItsStoredEnd) {
    ASSERT_FALSE(fault) << *fault;
    for (const GameRecipe& game : Recipes()) {
        SCOPED_TRACE(game.name);
        const RecordText::Read read = RecordText::Parse(ReadAll(kFolder / (game.name + ".record")));
        ASSERT_TRUE(read.record) << game.name << ".record: " << read.fault << kRerecord;
        const RecordedGames::Replayed replayed = RecordedGames::Replay(*read.record, LEXIDECK_TEST_ASSETS);
        EXPECT_EQ(replayed.fault, "") << game.name << ".record: " << replayed.fault << kRerecord;
        if (!replayed.fault.empty()) continue;
        const std::string stored = ReadAll(kFolder / (game.name + ".end"));
        EXPECT_EQ(RecordedGames::FirstDifference(replayed.endText, stored), "") << game.name << ".end" << kRerecord;
    }
}

// The folder keeps a game of every kind it is there for; a recipe whose game changed kind
// after a change of the rules must be given another seed.
TEST_F(RecordedFolder, TheFolderHoldsEveryKindOfGame) {
    std::set<std::string> shown;
    for (const GameRecipe& game : Recipes()) {
        const std::string end = ReadAll(kFolder / (game.name + ".end"));
        shown.insert("result " + Stored(end, "result"));
        for (const char* count : {"jokers bought", "undos", "extra cards bought", "blackouts"})
            if (!Stored(end, count).empty() && Stored(end, count) != "0") shown.insert(count);
        if (game.resumeAfter > 0 && SpansAResume(game, Stored(end, "result"))) shown.insert("a resume");
    }
    for (const char* kind : {"result won", "result lost", "result restarted", "jokers bought", "undos",
                             "extra cards bought", "blackouts", "a resume"})
        EXPECT_TRUE(shown.count(kind)) << "no recorded game shows " << kind;
}

// The command that records the games writes the very files kept here: nothing in a game
// depends on when or where it was recorded.
TEST_F(RecordedFolder, RecordingAgainWritesTheSameFiles) {
    ASSERT_FALSE(fault) << *fault;
    TempDir dir;
    WriteAll(dir.path / RecordedGames::kRecipes, ReadAll(kFolder / RecordedGames::kRecipes));
    std::ostringstream out, err;
    ASSERT_EQ(RecordedGames::RecordAll(dir.path.string(), LEXIDECK_TEST_ASSETS, out, err), 0) << err.str();
    for (const GameRecipe& game : Recipes())
        for (const std::string& file : {game.name + ".record", game.name + ".end"})
            EXPECT_EQ(ReadAll(dir.path / file), ReadAll(kFolder / file)) << file << kRerecord;
}

// A game stopped by its recipe is kept as a game killed mid-level leaves it: unfinished,
// with the cards placed so far, and it plays back to the state it stood in. On level 6 the
// player's first taps place nothing for a moment (they come back): they are not placements.
TEST_F(RecordedFolder, AStoppedGameIsKeptUnfinished) {
    ASSERT_FALSE(fault) << *fault;
    GameRecipe recipe;
    ASSERT_FALSE(GameRecipe::ParseLine("stopped 6 1 patient stop-after=4", recipe));
    const ScriptedGame game = ScriptedGame::Play(recipe, LEXIDECK_TEST_ASSETS);
    ASSERT_TRUE(game.record) << game.fault;
    EXPECT_EQ(game.record->outcome, LevelRecord::Outcome::Playing);
    int placed = 0;
    for (const Action& a : game.record->actions) placed += a.kind == Action::Kind::Tap;
    EXPECT_EQ(placed, 4);
    const RecordedGames::Replayed replayed = RecordedGames::Replay(*game.record, LEXIDECK_TEST_ASSETS);
    EXPECT_EQ(replayed.fault, "");
    EXPECT_EQ(Stored(replayed.endText, "result"), "unfinished") << replayed.endText;
}

TEST(GameRecipeTest, ABadLineIsRefusedWithItsNumber) {
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {"a 3 1 careful\nb 0 1 careful\n", "line 2: the level \"0\""},
        {"a 3 1 careful restart-after=x\n", "line 1: \"restart-after=x\" is not a step"},
        {"a 3 1 careful undo-after=2\n", "line 1: no step is called \"undo-after\""},
        {"# a comment\n\na 3 1 careful\na 4 1 careful\n", "line 4: a second game called \"a\""},
        {"../a 3 1 careful\n", "line 1: the name \"../a\""},
        {"a 3 1\n", "line 1: no player is named"},
    };
    for (const Case& c : cases) {
        std::vector<GameRecipe> recipes;
        const auto fault = GameRecipe::ParseList(c.text, recipes);
        ASSERT_TRUE(fault) << c.text;
        EXPECT_EQ(fault->rfind(c.fault, 0), 0u) << *fault;
    }
    std::vector<GameRecipe> recipes;
    ASSERT_FALSE(GameRecipe::ParseList(
        "cards 40 1 random coins=1000 buy-cards=2 # two purchases\nresume 20 1 patient resume-after=8\n", recipes));
    ASSERT_EQ(recipes.size(), 2u);
    EXPECT_EQ(recipes[0].coins, 1000);
    EXPECT_EQ(recipes[0].buyCards, 2);
    EXPECT_EQ(recipes[0].level, 40);
    EXPECT_EQ(recipes[0].resumeAfter, 0);
    EXPECT_EQ(recipes[1].resumeAfter, 8);
}

}  // namespace
