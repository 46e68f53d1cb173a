/*
 * Plays short animations on one panel and checks the alpha, position and scale they leave on it.
 * The fixture fills a single Animator with states and two transitions; tests enter a state by Play
 * or SetBool, let the headless runner advance the clock, then read the panel or a child of it.
 * Expected values come from the key frames, so changing a state in the fixture changes the numbers
 * in the tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineTestSupport.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

using namespace engine;
using enginetest::EngineFixture;

namespace {

// EngineFixture is a base, so the world exists before this constructor body runs and creates
// objects in it.
struct AnimatorTest : EngineFixture, ::testing::Test {
    Object* panel;
    Animator* anim;
    AnimatorTest() {
        panel = world.CreateObject("panel");
        panel->AddComponent<CanvasGroup>();
        // A start away from zero tells a relative offset from an absolute one: Shake's key of 20
        // must give 120, not 20.
        panel->rect().anchoredPosition = {100, 0};
        anim = panel->AddComponent<Animator>();
        anim->states.push_back({"FadeOut", 0.5f, false, {{"", Animator::Property::CanvasGroupAlpha, {{0, 1}, {0.5f, 0}}}}});
        anim->states.push_back(
            {"Shake", 0.3f, false, {{"", Animator::Property::OffsetX, {{0, 0}, {0.1f, 20}, {0.2f, -20}, {0.3f, 0}}}}});
        // Idle has no tracks, so whatever changes on entering it comes from leaving the state
        // before.
        anim->states.push_back({"Idle", 1, true, {}});
        anim->states.push_back(
            {"Pulse", 1, true, {{"", Animator::Property::ScaleFactor, {{0, 1}, {0.5f, 1.1f}, {1, 1}}}}});
        anim->transitions.push_back({"Open", false, "Pulse"});
        anim->transitions.push_back({"Open", true, "Idle"});
    }
};

TEST_F(AnimatorTest, AStatePlaysFromItsStartOnTheGameClockAndHoldsItsLastFrame) {
    anim->Play("FadeOut");
    runner.RunSeconds(0.25f);
    EXPECT_NEAR(panel->GetComponent<CanvasGroup>()->alpha, 0.5f, 0.02f);
    // With the game clock stopped, a whole second of running must leave the fade at its halfway
    // value.
    world.clock().timeScale = 0;
    runner.RunSeconds(1);
    EXPECT_NEAR(panel->GetComponent<CanvasGroup>()->alpha, 0.5f, 0.02f);
    world.clock().timeScale = 1;
    // A quarter second would finish the fade; the rest of this second shows that the last key, 0,
    // is held.
    runner.RunSeconds(1);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0);
    anim->Play("FadeOut");
    // No frame runs after Play, so the first key must be applied by the call itself.
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 1) << "playing again starts over";
}

TEST_F(AnimatorTest, OffsetsAreRelativeAndTheRectangleReturnsToItsPlace) {
    anim->Play("Shake");
    runner.RunSeconds(0.1f);
    EXPECT_NEAR(panel->rect().anchoredPosition.x, 120, 0.5f);
    // 0.6 seconds in all is past Shake's 0.3, and its last key is offset 0, which gives exactly
    // 100.
    runner.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(panel->rect().anchoredPosition.x, 100);
}

TEST_F(AnimatorTest, ABooleanParameterEntersItsState) {
    anim->SetBool("Open", false);
    // SetBool changes the state at once, without a frame in between.
    EXPECT_EQ(anim->CurrentState(), "Pulse");
    runner.RunSeconds(0.5f);
    EXPECT_NEAR(panel->rect().localScale.x, 1.1f, 0.01f);
    anim->SetBool("Open", true);
    EXPECT_EQ(anim->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(panel->rect().localScale.x, 1) << "leaving a state puts back what it moved";
    EXPECT_TRUE(anim->GetBool("Open"));
}

// The objects a state moves are remembered between frames; whatever makes the path name
// another object must be followed at the next frame.
TEST_F(AnimatorTest, ATrackFollowsItsPathWhenTheObjectThereChanges) {
    Object* pulse = world.CreateObject("Pulse", panel);
    pulse->AddComponent<Image>();
    // Both keys are 0.25, so the expected alpha is the same at any point of the loop.
    anim->states.push_back({"Glow", 1, true, {{"Pulse", Animator::Property::GraphicAlpha, {{0, 0.25f}, {1, 0.25f}}}}});
    anim->Play("Glow");
    runner.Step();
    ASSERT_FLOAT_EQ(pulse->GetComponent<Image>()->color.a, 0.25f);
    // The changes capture pulse and other by reference, so each acts on the objects of its own
    // round.
    Object* other = nullptr;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"replaced by a new object of that name", [&] { engine::Destroy(pulse); }},
        {"renamed, another given its name", [&] { pulse->name = "Old"; }},
        {"an object of that name put before it", [&] { other->SetAsFirstSibling(); }},
    };
    for (auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // The newcomer starts under the case's label, so this frame still resolves the path to the
        // old object; it takes the name Pulse after the change. In the last case both then bear
        // the name and the first sibling must win.
        other = world.CreateObject(what, panel);
        other->AddComponent<Image>();
        runner.Step();
        change();
        other->name = "Pulse";
        pulse = other;
        runner.Step();
        EXPECT_FLOAT_EQ(pulse->GetComponent<Image>()->color.a, 0.25f);
    }
}

}  // namespace

// A loop left alone finishes its round and holds still, so the screen can rest; any input
// sets it going again, and a state that is no loop plays on regardless.
TEST_F(AnimatorTest, ALoopLeftAloneComesToRestAtTheEndOfItsRoundAndInputWakesIt) {
    // Half a second of the rest time is left when Pulse starts. After 0.8 seconds it has run out,
    // yet the scale is on its way from 1.1 down to 1, about 1.04.
    runner.RunSeconds(Animator::kLoopRestSeconds - 0.5f);
    anim->Play("Pulse");
    runner.RunSeconds(0.8f);  // left alone, in the middle of a round
    const float inRound = panel->rect().localScale.x;
    EXPECT_GT(inRound, 1.02f) << "the round under way goes on";
    runner.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(panel->rect().localScale.x, 1.0f) << "held at the round's start";
    runner.RunSeconds(3.0f);
    EXPECT_FLOAT_EQ(panel->rect().localScale.x, 1.0f);

    // Reaching the peak of 1.1 half a second after the input shows that the loop starts again from
    // the beginning of its round.
    world.input().FeedMove({5, 5});
    runner.RunSeconds(0.5f);
    EXPECT_NEAR(panel->rect().localScale.x, 1.1f, 0.01f) << "input sets the loop going again";

    world.input().FeedMove({6, 6});
    runner.Step();
    anim->Play("Shake");
    runner.RunSeconds(Animator::kLoopRestSeconds + 0.1f);
    anim->Play("FadeOut");
    runner.RunSeconds(0.25f);
    EXPECT_NEAR(panel->GetComponent<CanvasGroup>()->alpha, 0.5f, 0.02f) << "no loop: plays though nobody touches";
}
