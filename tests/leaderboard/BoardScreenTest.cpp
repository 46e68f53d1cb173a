#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/LeaderboardTemplates.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "leaderboard/LeaderboardSave.h"
#include "leaderboard/LeaderboardScreen.h"
#include "leaderboard/NameEntry.h"

namespace {

struct BoardScreenTest : ::testing::Test {
    engine::Engine world;
    engine::HeadlessRunner runner{world};
    engine::MemoryTextResources* text = nullptr;

    BoardScreenTest() {
        world.SetScreenSize(1080, 1920);
        world.services().saved = std::make_unique<engine::MemorySavedIntegers>();
        auto files = std::make_unique<engine::MemoryTextResources>();
        text = files.get();
        files->files["leaderboard/name_deny"] = "# notes\nbastard\ncock\n";
        world.services().text = std::move(files);
    }

    // A field of 1000: 100 won with 6 words and 5 to 1 cards left (20 each), the rest lost.
    static RankTable Field() {
        std::vector<RankTable::Entry> entries;
        for (int cards = 1; cards <= 5; ++cards) entries.push_back({{true, 6, cards, 0}, 20});
        entries.push_back({{false, 3, 0, 0}, 900});
        return *RankTable::FromEntries(entries);
    }
};

// The rank counts down to the table's rank, never below it nor back up, and the player's
// row ends on its resting line with the rank it stands at.
TEST_F(BoardScreenTest, TheClimbEndsOnTheTablesRank) {
    LeaderboardSave::SetName("Ana");
    const LevelOutcome result{true, 6, 4, 0};  // behind the 20 with five cards left
    LeaderboardScreen* board = content::OpenLeaderboard(result, Field(), "Level 3", 990);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->FinalRank(), 21);
    EXPECT_EQ(board->playerRow.rank->text, "990");
    int last = 990;
    bool moved = false;
    for (int frame = 0; frame < 60 * 6 && !board->Climb().Done(); ++frame) {
        runner.Step();
        const int shown = std::stoi(board->playerRow.rank->text);
        EXPECT_LE(shown, last);
        EXPECT_GE(shown, 21);
        moved = moved || (shown < 990 && shown > 21);
        last = shown;
    }
    EXPECT_TRUE(board->Climb().Done());
    EXPECT_TRUE(moved);
    runner.Step();
    EXPECT_EQ(board->playerRow.rank->text, "21");
    EXPECT_EQ(board->rankText->text, "Rank 21 of 1001");
    EXPECT_EQ(board->playerRow.name->text, "Ana");
    // The line just above the player's is the last of the twenty it is behind.
    EXPECT_FLOAT_EQ(board->playerRow.row->rect().anchoredPosition.y,
                    board->windowTop - static_cast<float>(board->restingSlot) * board->rowStep);
}

TEST_F(BoardScreenTest, NoClimbWithoutABetterRank) {
    LeaderboardSave::SetName("Ana");
    LeaderboardScreen* board = content::OpenLeaderboard({true, 6, 4, 0}, Field(), "Level 3", 5);
    runner.Step();
    EXPECT_TRUE(board->Climb().Done());
    EXPECT_EQ(board->playerRow.rank->text, "21");
}

// With no name saved the board asks for one, and its climb waits for it; a refused name
// stays unsaved and the panel says why, a plain one is saved and shown on the player's row.
TEST_F(BoardScreenTest, TheNameIsAskedForOnceAndARefusedOneIsNotSaved) {
    LeaderboardScreen* board = content::OpenLeaderboard({true, 6, 4, 0}, Field(), "Level 3", 990);
    runner.RunSeconds(1);
    EXPECT_EQ(board->Climb().Progress(), 0.0f);
    NameEntry* entry = nullptr;
    for (engine::Object* root : world.Roots())
        if (auto* e = root->GetComponent<NameEntry>()) entry = e;
    ASSERT_NE(entry, nullptr);
    for (char c : std::string("cock")) entry->Type(c);
    EXPECT_FALSE(entry->Submit());
    EXPECT_FALSE(LeaderboardSave::Name());
    EXPECT_EQ(entry->messageText->text, "That name cannot be used. Try another.");
    for (int i = 0; i < 4; ++i) entry->Erase();
    // Keys typed within one frame count in their order, a backspace among them.
    for (char c : {'b', 'x', engine::Input::kBackspace, 'O'}) world.input().FeedTypedCharacter(c);
    world.input().FeedKey(engine::Key::Enter);
    runner.Step();
    EXPECT_EQ(LeaderboardSave::Name(), "Bo");
    EXPECT_EQ(board->playerRow.name->text, "Bo");
    runner.RunSeconds(1);
    EXPECT_GT(board->Climb().Progress(), 0.0f);
}

}  // namespace
