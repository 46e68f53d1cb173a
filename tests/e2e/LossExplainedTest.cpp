// "What would have won?" on the game-over screen: reached by the keyboard like its other
// buttons, it shows the search under way in the offer's place, then its answer, while the
// level below stays as it was; Back brings the offer again.
#include <set>
#include <string>
#include <vector>

#include "e2e/LevelPlay.h"
#include "record/EndState.h"
#include "ui/LossExplainer.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

namespace {

engine::Button* Focus(Play& play, const std::string& name) {
    for (int i = 0; i < 6; ++i) {
        play.world.input().FeedKey(engine::Key::Tab);
        play.runner.Step();
        engine::Button* b = play.world.keyboardFocus().Focused();
        if (b && b->object().name == name) return b;
    }
    return nullptr;
}

bool Active(const engine::Ref<engine::Object>& o) { return o && o->ActiveInHierarchy(); }

}  // namespace

TEST(LossExplainedTest, TheAnswerComesInTheOffersPlaceAndBackBringsTheOffer) {
    const std::vector<Record> records = {{{3}, {1}, 20}, {{3, 4}, {1, 1}, 4}};
    Play play(records, 1, 800, u"S");
    play.runner.Step();
    play.PlayToLose();
    ASSERT_EQ(play.Manager().state, State::Over);
    play.runner.RunSeconds(0.5f);
    GameOverUI* screen = play.Find<GameOverUI>();
    ASSERT_NE(screen, nullptr);
    const uint64_t level = EndState::OfLiveLevel().hash;

    auto* explainer = screen->explainPanel->GetComponent<LossExplainer>();
    ASSERT_NE(explainer, nullptr);
    explainer->mostFrames = 5'000;  // the screen's part, not the search's (tested on its own)
    ASSERT_NE(Focus(play, "Explain"), nullptr);
    play.world.input().FeedKey(engine::Key::Enter);
    play.runner.Step();
    EXPECT_FALSE(Active(screen->offerCard));
    ASSERT_TRUE(Active(screen->explainPanel));
    EXPECT_EQ(explainer->answerLabel->text, LossExplainer::kSearching);

    ASSERT_TRUE(play.runner.RunUntil([&] { return !explainer->Searching(); }, 3600.0f));
    const std::string answer = explainer->answerLabel->text;
    const bool found = answer.rfind("Your ", 0) == 0;
    EXPECT_TRUE(found || answer == LossExplainer::kNoneFound) << answer;
    EXPECT_EQ(Active(explainer->boards), found);
    EXPECT_EQ(play.Manager().state, State::Over);
    EXPECT_EQ(EndState::OfLiveLevel().hash, level);

    play.world.input().FeedKey(engine::Key::Enter);  // Back is the panel's default
    play.runner.Step();
    EXPECT_TRUE(Active(screen->offerCard));
    EXPECT_FALSE(Active(screen->explainPanel));
    EXPECT_NE(Focus(play, "BuyCards"), nullptr);
}
