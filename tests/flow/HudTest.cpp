// The HUD: currency counter, progress bar, level number, target intro and background.
#include <limits>

#include "e2e/LevelPlay.h"
#include "engine/widgets/PictureRenderer.h"
#include "engine/widgets/Slider.h"
#include "ui/LevelBackgroundImage.h"
#include "ui/TargetIntroCanvas.h"
#include "ui/UI_CurrencyDisplayer.h"
#include "ui/UI_CurrentLevelDisplayer.h"
#include "ui/UI_LevelProgressDisplayer.h"

using levelplay::Play;
using levelplay::Record;

namespace {
// The level must contain a currency counter: the result is dereferenced without a check.
UI_CurrencyDisplayer& Currency(Play& play) {
    return *play.Manager().CurrentLevel()->object().FindInDescendants<UI_CurrencyDisplayer>();
}
}  // namespace

// The figure is what the win will pay on top of what the player holds, shown in two parts:
// the held amount, which a word never raises, and apart from it the level's pending coins.
TEST(HudTest, CurrencyShowsTheSavedAmountThenRisesToWhatTheWinWillPayWithoutOvershoot) {
    // One record is one level: the word length of each row, the number of words each row asks for,
    // and the deck. Here row 0 wants two words of three letters, row 1 one word of four.
    Play play({{{3, 4}, {2, 1}, 20}}, 0, 1234, u"S");
    auto held = [&] { return std::stoi(Currency(play).valueTextMesh->text); };
    auto pendingShown = [&] { return Currency(play).pendingTextMesh->object().ActiveSelf(); };
    // The label reads like "+50", so the first character is dropped before parsing. A hidden label
    // counts as 0, whatever its text.
    auto pending = [&] { return pendingShown() ? std::stoi(Currency(play).pendingTextMesh->text.substr(1)) : 0; };
    play.runner.Step();
    EXPECT_EQ(held(), 1234);
    play.runner.Step(10);
    EXPECT_EQ(held(), 1234) << "no rise without a word";
    EXPECT_FALSE(pendingShown()) << "nothing pending";
    play.Row(0).SetCollectedWords({"tea"});
    int last = 1234;
    for (int i = 0; i < 120; ++i) {
        play.runner.Step();
        // The sum must never fall and never pass 1234 + 50 = 1284, in any of the 120 frames (2 s).
        const int shown = held() + pending();
        EXPECT_GE(shown, last);
        EXPECT_LE(shown, 1284);
        EXPECT_EQ(held(), 1234) << "the held amount waits for the win";
        last = shown;
    }
    EXPECT_EQ(last, 1284);
    EXPECT_EQ(Currency(play).pendingTextMesh->text, "+50");
    EXPECT_FLOAT_EQ(Currency(play).CurrentCurrencyDisplayed(), 1284.0f);
    // A purchase lowers the start amount and the held figure glides down.
    Currency(play).currencyAtLevelStart -= 200;
    // The start amount is now 1234 - 200 = 1034. After one frame the figure must lie strictly
    // between the two, which rules out a jump.
    play.runner.Step();
    const int gliding = held();
    EXPECT_LT(gliding, 1234);
    EXPECT_GT(gliding, 1034);
    play.runner.RunSeconds(2.0f);
    EXPECT_EQ(held(), 1034);
    // The 50 pending coins are untouched by the purchase: 1034 + 50.
    EXPECT_EQ(held() + pending(), 1084);
}

TEST(HudTest, ProgressBarEasesToTheCollectedFractionAndHoldsWhileLocked) {
    Play play({{{3, 4}, {3, 2}, 20}}, 0, 0, u"S");
    play.runner.Step();
    UI_LevelProgressDisplayer& bar = *play.Level().levelProgressDisplayer;
    // The target is the sum over the rows: 3 + 2.
    EXPECT_EQ(bar.TotalWordsTarget(), 5);
    play.Row(0).SetCollectedWords({"tea"});
    play.Row(1).SetCollectedWords({"stop"});
    // One word in each row makes 2 of 5, a fraction of 0.4, but a locked bar must not move towards
    // it.
    bar.isSliderLocked = true;
    play.runner.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(bar.progressSlider->Value(), 0.0f);
    bar.isSliderLocked = false;
    play.runner.Step();
    const float first = bar.progressSlider->Value();
    EXPECT_GT(first, 0.0f);
    // Still short of 0.4 after one frame: the bar eases instead of jumping.
    EXPECT_LT(first, 0.4f);
    play.runner.RunSeconds(2.0f);
    EXPECT_NEAR(bar.progressSlider->Value(), 0.4f, 1e-3f);
}

TEST(HudTest, LevelNumberAndTargetIntroByLevel) {
    struct Case {
        int levelsFinished;
        std::string label;
        bool introShown;
    };
    // The label is one more than the levels finished. The first level alone goes without the
    // intro.
    for (const Case& c : {Case{0, "Level 1", false}, Case{1, "Level 2", true}, Case{11, "Level 12", true}}) {
        SCOPED_TRACE(c.label);
        Play play({{{3}, {1}, 20}}, c.levelsFinished, 0, u"");
        play.runner.Step();
        auto* number = play.Manager().CurrentLevel()->object().FindInDescendants<UI_CurrentLevelDisplayer>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->GetComponent<engine::TextLabel>()->text, c.label);
        auto* intro = play.Manager().CurrentLevel()->object().FindInDescendants<TargetIntroCanvas>();
        ASSERT_NE(intro, nullptr);
        // The intro component is there on the first level too; what is missing then is its
        // container.
        EXPECT_EQ(static_cast<bool>(intro->container), c.introShown);
        if (c.introShown) {
            EXPECT_EQ(intro->targetScoreTextMesh->text, "Find 1 word");
            // The deck shows 19 beside the card it has dealt.
            EXPECT_EQ(intro->cardsAmountTextMesh->text, "19 cards in the deck");
        }
    }
}

TEST(HudTest, BackgroundMovesOnePictureEachLevelAndWrapsOnlyWhenSaving) {
    Play play({{{3}, {1}, 20}}, 0, 0, u"");
    // Gives the sprite of the first root that has a PictureRenderer, or an empty string if no root
    // has one.
    auto shown = [&] {
        for (engine::Object* root : play.world.Roots())
            if (auto* r = root->GetComponent<engine::PictureRenderer>()) return r->sprite;
        return std::string();
    };
    EXPECT_EQ(shown(), "background_1");
    // The default of -1 tells a missing entry from the saved index 0. Indices count from 0 and
    // picture names from 1, so index 0 is background_1.
    EXPECT_EQ(play.SavedValue(GameData::LAST_BACKGROUND_KEY, -1), 0);
    play.saved->Set(GameData::LAST_BACKGROUND_KEY, 2);
    play.world.ReloadActiveScene();
    play.runner.Step();
    EXPECT_EQ(shown(), "background_1") << "after the last picture comes the first";
    EXPECT_EQ(play.SavedValue(GameData::LAST_BACKGROUND_KEY, -1), 0);

    // Without saving the same next picture shows every time and nothing is saved.
    for (int i = 0; i < 2; ++i) {
        engine::PictureRenderer* renderer = nullptr;
        {
            // The background is held back until this block ends, so it sees designData and save
            // already set. The sprite can therefore be read only after the block.
            engine::Engine::BuildScope scope;
            engine::Object* o = play.world.CreateObject("Preview");
            renderer = o->AddComponent<engine::PictureRenderer>();
            auto* background = o->AddComponent<LevelBackgroundImage>();
            background->designData = &GameDesignData::Get();
            background->save = false;
        }
        // The saved index is 0, so the next is 1, background_2. The second pass gives the same
        // because the first saved nothing.
        EXPECT_EQ(renderer->sprite, "background_2");
        EXPECT_EQ(play.SavedValue(GameData::LAST_BACKGROUND_KEY, -1), 0);
    }
}

TEST(HudTest, CurrencyNearThe32BitLimitRisesToTheLimitAndNoFurther) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Ten below the limit, the 50 coins for "tea" would end 40 past what an int32_t can hold.
    Play play({{{3, 4}, {2, 1}, 20}}, 0, kMax - 10, u"S");
    play.runner.Step();
    play.Row(0).SetCollectedWords({"tea"});
    play.runner.RunSeconds(3.0f);
    EXPECT_EQ(Currency(play).valueTextMesh->text, std::to_string(kMax));
}
