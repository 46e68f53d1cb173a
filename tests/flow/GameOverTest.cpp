// The game-over screen's two ways on when a hint had stopped the game clock.
#include "e2e/LevelPlay.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

TEST(GameOverTest, EitherButtonRestartsAStoppedGameClock) {
    struct Case {
        const char* button;
        State after;
    };
    for (const Case& c : {Case{"Retry", State::Over}, Case{"+5 Cards", State::Playing}}) {
        SCOPED_TRACE(c.button);
        const std::vector<Record> records = {{{3}, {1}, 20}, {{3, 4}, {1, 1}, 4}};
        Play play(records, 1, 800, u"S");
        play.runner.Step();
        play.PlayToLose();
        ASSERT_EQ(play.Manager().state, State::Over);
        play.runner.Step();
        ASSERT_NE(play.Find<GameOverUI>(), nullptr);
        play.world.clock().timeScale = 0;  // a popup hint was up when the deck ran out
        ASSERT_TRUE(play.TapButton(c.button));
        EXPECT_FLOAT_EQ(play.world.clock().timeScale, 1.0f);
        EXPECT_EQ(play.Find<GameOverUI>(), nullptr);
        EXPECT_EQ(play.Manager().state, c.after);
        if (c.after != State::Over) continue;
        // The restart waits on the game clock, so it only comes because the clock runs again.
        GameManager* before = &play.Manager();
        play.QueueFirstLetters(records, 1, u"S");
        play.runner.RunSeconds(2.6f);
        EXPECT_NE(&play.Manager(), before);
        EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), 800);
    }
}
