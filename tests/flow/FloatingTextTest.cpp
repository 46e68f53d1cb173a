// A floating text's flight to the progress bar and the bar's lock.
#include "e2e/LevelPlay.h"
#include "engine/widgets/TextLabel.h"
#include "ui/UI_LevelProgressDisplayer.h"

using levelplay::Play;

namespace {

// The bare component on a label, without the template's own pop and fade.
UI_FloatingText* MakeBare(engine::Object* parent, bool fly, engine::Vec2 pos = {0, -400}) {
    // The scope holds the new components back until the function returns, so the text finds its
    // label, its settings and its position in place when it comes to life.
    engine::Engine::BuildScope scope;
    engine::Object* o = engine::World().CreateObject("Bare", parent);
    auto* label = o->AddComponent<engine::TextLabel>();
    auto* text = o->AddComponent<UI_FloatingText>();
    text->textMesh = label;
    text->Initialize("+1", {0.2f, 0.8f, 0.7f, 1}, fly);
    o->rect().anchoredPosition = pos;
    return text;
}

}  // namespace

TEST(FloatingTextTest, AFlyingTextWaitsThenGlidesIntoTheHandleShrinkingAndUnlocksTheBarOnArrival) {
    Play play({{{3}, {1}, 20}}, 0, 0, u"");
    play.runner.Step();
    UI_LevelProgressDisplayer& bar = *play.Level().levelProgressDisplayer;
    engine::Ref<UI_FloatingText> text = MakeBare(&bar.object(), true);
    EXPECT_EQ(text->textMesh->text, "+1");
    const engine::Vec2 start = text->rect().WorldPosition().xy();
    play.runner.Step();
    // The lock is taken at the start of the wait, not when the flight begins.
    EXPECT_TRUE(bar.isSliderLocked);
    play.runner.RunSeconds(0.9f);
    EXPECT_EQ(text->rect().WorldPosition().xy(), start) << "still waiting";
    // The wait is about one second: at 0.92 s the text had not moved, at 1.07 s it is on its way.
    play.runner.RunSeconds(0.15f);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->object().Parent(), bar.handlePoint.Get());
    EXPECT_LT(text->rect().localScale.x, 1.0f);
    // Only a few frames into the flight, the shrinking has begun but is far from done.
    EXPECT_GT(text->rect().localScale.x, 0.5f);
    EXPECT_TRUE(bar.isSliderLocked);
    // The Ref turns false when the text is destroyed, which marks its arrival.
    ASSERT_TRUE(play.runner.RunUntil([&] { return !text; }, 3.0f));
    EXPECT_FALSE(bar.isSliderLocked);
}

TEST(FloatingTextTest, ATextThatDoesNotFlyNeverMovesScalesOrLocks) {
    Play play({{{3}, {1}, 20}}, 0, 0, u"");
    play.runner.Step();
    UI_LevelProgressDisplayer& bar = *play.Level().levelProgressDisplayer;
    engine::Ref<UI_FloatingText> text = MakeBare(&bar.object(), false);
    const engine::Vec3 start = text->rect().WorldPosition();
    // Long enough for the wait and a flight, had there been one. Nothing removes a bare text that
    // does not fly, so it must still be there.
    play.runner.RunSeconds(3.0f);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rect().WorldPosition(), start);
    EXPECT_EQ(text->rect().localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(bar.isSliderLocked);
}

TEST(FloatingTextTest, WithTheGameClockStoppedTheTextWaitsAndTheBarStaysLocked) {
    Play play({{{3}, {1}, 20}}, 0, 0, u"");
    play.runner.Step();
    UI_LevelProgressDisplayer& bar = *play.Level().levelProgressDisplayer;
    engine::Ref<UI_FloatingText> text = MakeBare(&bar.object(), true);
    // One frame first, so that the lock is taken before the clock stops.
    play.runner.Step();
    play.world.clock().timeScale = 0;
    play.runner.RunSeconds(3.0f);
    ASSERT_TRUE(text);
    // After three real seconds the text is still under the bar: it moves under the handle only
    // when its flight begins, and the wait counts game time.
    EXPECT_EQ(text->object().Parent(), &bar.object());
    EXPECT_TRUE(bar.isSliderLocked);
    play.world.clock().timeScale = 1;
    ASSERT_TRUE(play.runner.RunUntil([&] { return !text; }, 3.0f));
    EXPECT_FALSE(bar.isSliderLocked);
}

TEST(FloatingTextTest, ATextAlreadyAtTheHandleIsRemovedWhenItsWaitEnds) {
    Play play({{{3}, {1}, 20}}, 0, 0, u"");
    play.runner.Step();
    UI_LevelProgressDisplayer& bar = *play.Level().levelProgressDisplayer;
    // Already a child of the handle and only (3, 4) away from its anchor, a distance of 5, which
    // counts as arrived.
    engine::Ref<UI_FloatingText> text = MakeBare(bar.handlePoint.Get(), true, {3, 4});
    play.runner.Step(60);
    EXPECT_TRUE(text);
    // Present after 60 frames (1 s) and gone by the 62nd, so there is no flight in between.
    play.runner.Step(2);
    EXPECT_FALSE(text);
    // This path must release the lock too, since a locked bar does not move its slider.
    EXPECT_FALSE(bar.isSliderLocked);
}

TEST(FloatingTextTest, TheTemplateTextOfTheRulesFadesAwayWhenItDoesNotFly) {
    Play play({{{3}, {1}, 20}}, 0, 0, u"");
    play.runner.Step();
    engine::RectTransform& bar = play.Level().levelProgressDisplayer->rect();
    play.Manager().SpawnFloatingText("NICE!", bar, {1, 1, 1, 1}, {0, -300}, false);
    // The new text is looked up under the bar it was spawned on.
    engine::Ref<UI_FloatingText> text = bar.object().FindInDescendants<UI_FloatingText>();
    play.runner.RunSeconds(0.5f);
    ASSERT_TRUE(text);
    // Still fully opaque after half a second; the fade comes later and the text is gone by 2.5 s.
    EXPECT_FLOAT_EQ(text->textMesh->color.a, 1.0f);
    play.runner.RunSeconds(2.0f);
    EXPECT_FALSE(text);
}
