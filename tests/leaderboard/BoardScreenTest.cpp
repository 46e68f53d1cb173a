#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
// row ends on its resting line with the rank it stands at. The caption ranks the player
// among the simulated field, which the player is not one of.
TEST_F(BoardScreenTest, TheClimbEndsOnTheTablesRank) {
    LeaderboardSave::SetName("Ana");
    const LevelOutcome result{true, 6, 4, 0};  // behind the 20 with five cards left
    LeaderboardScreen* board = content::OpenLeaderboard(result, Field(), "Level 3", 101);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->FinalRank(), 21);
    EXPECT_EQ(board->playerRow.rank->text, "101");
    int last = 101;
    bool moved = false;
    for (int frame = 0; frame < 60 * 6 && !board->Climb().Done(); ++frame) {
        runner.Step();
        const int shown = std::stoi(board->playerRow.rank->text);
        EXPECT_LE(shown, last);
        EXPECT_GE(shown, 21);
        moved = moved || (shown < 101 && shown > 21);
        last = shown;
    }
    EXPECT_TRUE(board->Climb().Done());
    EXPECT_TRUE(moved);
    runner.Step();
    EXPECT_EQ(board->playerRow.rank->text, "21");
    EXPECT_EQ(board->rankText->text, "Rank 21 among 1000 simulated players");
    EXPECT_EQ(board->playerRow.name->text, "Ana");
    // The line just above the player's is the last of the twenty it is behind.
    EXPECT_FLOAT_EQ(board->playerRow.row->rect().anchoredPosition.y,
                    board->windowTop - static_cast<float>(board->restingSlot) * board->rowStep);
}

namespace {
struct Line {
    float y;
    int rank;
    bool player;
};
// The lines on the board, top to bottom.
std::vector<Line> VisibleLines(const LeaderboardScreen& board) {
    std::vector<Line> lines;
    auto take = [&](const BoardRow& row, bool player) {
        if (!row.row || !row.row->ActiveInHierarchy() || (row.fade && row.fade->alpha < 0.5f)) return;
        lines.push_back({row.row->rect().anchoredPosition.y, std::stoi(row.rank->text), player});
    };
    for (const BoardRow& row : board.topRows) take(row, false);
    for (const BoardRow& row : board.nearRows) take(row, false);
    take(board.playerRow, true);
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.y > b.y; });
    return lines;
}
}  // namespace

// Through a long climb past large tied groups, the number on the player's row and in the
// caption agree with the lines around it at every frame: none above it larger, none below
// it smaller.
TEST_F(BoardScreenTest, DuringTheClimbTheRanksReadInOrderDownTheBoard) {
    LeaderboardSave::SetName("Ana");
    std::vector<RankTable::Entry> entries{{{true, 6, 6, 0}, 40}, {{true, 6, 4, 0}, 300}, {{true, 5, 0, 0}, 1500},
                                          {{false, 4, 0, 0}, 2600}, {{false, 2, 0, 0}, 5560}};
    const RankTable field = *RankTable::FromEntries(entries);
    LeaderboardScreen* board = content::OpenLeaderboard({true, 6, 5, 0}, field, "Level 3", 10001);
    ASSERT_EQ(board->FinalRank(), 41);
    int frames = 0;
    for (; frames < 60 * 6 && !board->Climb().Done(); ++frames) {
        runner.Step();
        const std::vector<Line> lines = VisibleLines(*board);
        for (size_t i = 1; i < lines.size(); ++i)
            ASSERT_LE(lines[i - 1].rank, lines[i].rank) << "frame " << frames << ", line " << i << " of " << lines.size();
        EXPECT_EQ(board->rankText->text,
                  "Rank " + board->playerRow.rank->text + " among 10000 simulated players");
    }
    EXPECT_GT(frames, 30);
}

// At rest the list reads as a player expects wherever the rank falls: first, the player's row
// heads the list with the next places under it; in the middle, the top places, the gap and
// the player's row with lines on both sides; last, the player's row closes the list with the
// lines above it. No line stands empty between the caption and the player's row.
TEST_F(BoardScreenTest, TheListIsLaidOutAtTheFirstAMiddleAndTheLastRank) {
    LeaderboardSave::SetName("Ana");
    struct Case {
        LevelOutcome outcome;
        int rank;
    };
    for (const Case& c : {Case{{true, 6, 6, 0}, 1}, Case{{true, 6, 4, 0}, 21}, Case{{false, 1, 0, 0}, 1001}}) {
        SCOPED_TRACE(c.rank);
        LeaderboardScreen* board = content::OpenLeaderboard(c.outcome, Field(), "Level 3", 0);
        runner.Step();
        const std::vector<Line> lines = VisibleLines(*board);
        ASSERT_FALSE(lines.empty());
        size_t player = 0;
        while (player < lines.size() && !lines[player].player) ++player;
        ASSERT_LT(player, lines.size());
        EXPECT_EQ(lines[player].rank, c.rank);
        EXPECT_FLOAT_EQ(lines.front().y, board->listTop) << "the list starts under the caption";
        if (c.rank == 1) {
            EXPECT_EQ(player, 0u);
        }
        if (c.rank == 1001) {
            EXPECT_EQ(player, lines.size() - 1);
        }
        if (c.rank == 21) {
            EXPECT_EQ(lines[0].rank, 1);
            EXPECT_GT(player, 3u);
            EXPECT_LT(player, lines.size() - 1);
        }
        // Lines follow one another a step apart, but for the gap after the top places.
        int gaps = 0;
        for (size_t i = 1; i < lines.size(); ++i) {
            const float step = lines[i - 1].y - lines[i].y;
            EXPECT_GE(step, board->rowStep - 0.5f) << i;
            if (step > board->rowStep + 0.5f) ++gaps;
        }
        EXPECT_EQ(gaps, c.rank == 1 ? 0 : 1);
        EXPECT_GE(lines.size(), 7u);
        engine::Destroy(&board->object());
        runner.Step();
    }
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
