// Every control of the level's screens is reached by Tab, and Enter presses it.
#include <set>
#include <string>
#include <vector>

#include "e2e/LevelPlay.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

namespace {

// The names of the controls that Tab visits in one round from the first.
std::set<std::string> TabRound(Play& play, int presses) {
    std::set<std::string> seen;
    for (int i = 0; i < presses; ++i) {
        // The key is only fed here; the frame run next lets the focus move before it is read. A
        // press that leaves nothing focused adds no name.
        play.world.input().FeedKey(engine::Key::Tab);
        play.runner.Step();
        if (engine::Button* b = play.world.keyboardFocus().Focused()) seen.insert(b->object().name);
    }
    return seen;
}

}  // namespace

TEST(KeyboardReachTest, TheGameOverAndFinishScreensButtonsAreReachedByTab) {
    {
        SCOPED_TRACE("game over");
        // The rows still need 2 and 3 letters, five cards in all, so a deck of four cannot win
        // this level.
        const std::vector<Record> records = {{{3}, {1}, 20}, {{3, 4}, {1, 1}, 4}};
        Play play(records, 1, 800, u"S");
        play.runner.Step();
        play.PlayToLose();
        ASSERT_EQ(play.Manager().state, State::Over);
        play.runner.RunSeconds(0.5f);
        // Six presses for three names: the set swallows the repeats of a second round, while any
        // further control reached would make the sets differ.
        EXPECT_EQ(TabRound(play, 6), (std::set<std::string>{"BuyCards", "Retry", "Explain"}))
            << "and nothing under the screen";
        // Each call presses Tab once, moving the focus on until BuyCards has it; three moves are
        // enough for a round of three controls.
        for (int i = 0; i < 3 && play.world.keyboardFocus().Focused()->object().name != "BuyCards"; ++i)
            TabRound(play, 1);
        play.world.input().FeedKey(engine::Key::Enter);
        play.runner.Step();
        EXPECT_EQ(play.Manager().state, State::Playing) << "Enter bought the cards";
    }
    {
        SCOPED_TRACE("finish");
        Play play({{{3}, {1}, 20}}, 0, 0, u"S");
        play.runner.Step();
        play.PlayToWin();
        ASSERT_EQ(play.Manager().state, State::Finished);
        play.runner.RunSeconds(4.5f);
        EXPECT_EQ(TabRound(play, 4), (std::set<std::string>{"WordFound", "NextLevel"}));
    }
}
