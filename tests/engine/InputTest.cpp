/*
 * Feeds pointer events to a canvas and checks which objects hear of them, and in what order.
 * Catcher and Tapper write what they receive into the fixture's log, while buttons count their
 * clicks. The runner's gestures go through the engine frame by frame; tests that call the input's
 * Feed methods directly run a Step afterwards to have the event delivered. The screen is 1080 by
 * 1920, so an object without an offset is centred on 540, 960.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

using namespace engine;
using enginetest::EngineFixture;

namespace {

// The log must be set before an event arrives, as Square does. Movement is summed in moved and not
// logged, so the expected logs don't depend on how many moves a drag took.
struct Catcher : Component, PointerDownReceiver, DragReceiver {
    std::vector<std::string>* log = nullptr;
    Vec2 moved;
    void OnPointerDown(const PointerEvent&) override { log->push_back(object().name + ":down"); }
    void OnDragStarted(const PointerEvent&) override { log->push_back(object().name + ":drag start"); }
    void OnDragged(const PointerEvent& e) override { moved += e.delta; }
    void OnDragEnded(const PointerEvent&) override { log->push_back(object().name + ":drag end"); }
    void OnDragCancelled() override { log->push_back(object().name + ":drag off"); }
    void OnDragInterrupted(const PointerEvent&) override { log->push_back(object().name + ":drag interrupted"); }
};

// Hears taps alone, so a press on it leaves the log empty until the tap itself.
struct Tapper : Component, TapReceiver {
    std::vector<std::string>* log = nullptr;
    void OnTapped(const PointerEvent&) override { log->push_back(object().name + ":tap"); }
};

struct InputTest : enginetest::JournalLines, EngineFixture, ::testing::Test {
    Object* canvas;
    InputTest() {
        canvas = world.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        world.RefreshLayout();
    }
    // A 200 x 200 square at the screen's centre plus an offset, with a catcher.
    Catcher* Square(const std::string& name, Vec2 offset, Object* parent = nullptr) {
        Object* o = world.CreateObject(name, parent ? parent : canvas);
        o->rect().sizeDelta = {200, 200};
        o->rect().anchoredPosition = offset;
        // The Image is what the pointer hits: turned off, or with raycastTarget off, it lets the
        // pointer through to what lies below.
        o->AddComponent<Image>();
        auto* c = o->AddComponent<Catcher>();
        c->log = &log;
        return c;
    }
    Tapper* TapSquare(const std::string& name, Vec2 offset) {
        Object* o = world.CreateObject(name, canvas);
        o->rect().sizeDelta = {200, 200};
        o->rect().anchoredPosition = offset;
        o->AddComponent<Image>();
        auto* t = o->AddComponent<Tapper>();
        t->log = &log;
        return t;
    }
};

TEST_F(InputTest, PointerEventsReachTheTopmostTargetOnly) {
    // This one covers x from 440 to 640 and the next from 490 to 690, so the tap at 450 can hit
    // just the first.
    Square("below", {0, 0});
    Square("above", {50, 0});
    runner.Tap({540 + 100, 960});  // inside both; "above" is the later sibling
    runner.Tap({540 - 90, 960});   // only inside "below"
    runner.Tap({10, 10});          // nothing there
    EXPECT_EQ(log, (std::vector<std::string>{"above:down", "below:down"}));
}

TEST_F(InputTest, EventsBubbleToTheNearestAncestorWithAReceiver) {
    Catcher* parent = Square("parent", {0, 0});
    // The child is hit first, being drawn over its parent, but has an Image and no receiver, so
    // the press has to climb to the parent.
    Object* child = world.CreateObject("child", &parent->object());
    child->rect().sizeDelta = {50, 50};
    child->AddComponent<Image>();
    runner.Tap({540, 960});
    EXPECT_EQ(log, std::vector<std::string>{"parent:down"});
}

TEST_F(InputTest, TargetsThatAreDisabledOrNotRaycastTargetsAreSkipped) {
    Square("below", {0, 0});
    Catcher* above = Square("above", {0, 0});
    above->object().GetComponent<Image>()->raycastTarget = false;
    runner.Tap({540, 960});
    // Set back so that the second tap tests the disabled component by itself.
    above->object().GetComponent<Image>()->raycastTarget = true;
    above->object().GetComponent<Image>()->SetEnabled(false);
    runner.Tap({540, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"below:down", "below:down"}));
}

TEST_F(InputTest, ADragStartsPastTheThresholdAndReportsMovementInScreenPixels) {
    Catcher* c = Square("card", {0, 0});
    runner.Press({540, 960});
    // Four pixels start no drag, but they aren't lost: the first report has to include them, or
    // the sum below would fall short of 160.
    runner.MoveTo({544, 960});  // under the threshold
    EXPECT_EQ(log, std::vector<std::string>{"card:down"});
    EXPECT_TRUE(world.input().IsPointerHeld());
    runner.MoveTo({600, 900});
    runner.MoveTo({700, 800});
    EXPECT_EQ(c->moved, (Vec2{160, -160})) << "the deltas add up to the whole movement since the press";
    runner.Release({700, 800});
    EXPECT_TRUE(world.input().WasPointerReleasedThisFrame());
    EXPECT_FALSE(world.input().IsPointerHeld());
    runner.Step();
    // The released flag lasts for a single frame, so one more step must clear it.
    EXPECT_FALSE(world.input().WasPointerReleasedThisFrame());
    EXPECT_EQ(log, (std::vector<std::string>{"card:down", "card:drag start", "card:drag end"}));
}

TEST_F(InputTest, AButtonClicksOnReleaseOverItWithoutADrag) {
    Object* b = world.CreateObject("button", canvas);
    b->rect().sizeDelta = {300, 100};
    b->AddComponent<Image>();
    int clicks = 0;
    auto* button = b->AddComponent<Button>();
    button->onClick = [&] { ++clicks; };
    runner.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    runner.Press({540, 960});
    // The button covers y from 910 to 1010, so this lift is far outside it.
    runner.Release({540, 1500});  // released elsewhere
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    runner.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AGroupThatBlocksNoRaycastsLetsEventsThrough) {
    Square("below", {0, 0});
    Catcher* above = Square("above", {0, 0});
    // The group sits on the upper square itself, so its Image is still a raycast target and the
    // group alone lets the tap through.
    above->object().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    runner.Tap({540, 960});
    EXPECT_EQ(log, std::vector<std::string>{"below:down"});
}

TEST_F(InputTest, AGroupThatTakesNoInputWhileTheClockIsStoppedLetsGoOfItsGestures) {
    Object* level = world.CreateObject("level", canvas);
    // The group holds both the card and the button, so one flag governs a drag and a click.
    level->AddComponent<CanvasGroup>()->interactableWhileClockStopped = false;
    Catcher* card = Square("card", {0, 0}, level);
    int clicks = 0;
    Object* b = world.CreateObject("button", level);
    b->rect().sizeDelta = {200, 100};
    b->rect().anchoredPosition = {0, 400};
    b->AddComponent<Image>();
    b->AddComponent<Button>()->onClick = [&] { ++clicks; };

    // A drag under way when the clock stops is called off and hears nothing more.
    runner.Press({540, 960});
    runner.MoveTo({600, 960});
    world.clock().timeScale = 0;
    // The drag is called off during this frame, before the pointer moves again.
    runner.Step();
    runner.MoveTo({700, 960});
    runner.Release({700, 960});
    // Just the 60 pixels from before the stop count; the move to 700 would have made it 160.
    EXPECT_EQ(card->moved, (Vec2{60, 0}));
    // Presses made while it is stopped reach nothing; a button held across the stop clicks not.
    runner.Tap({540, 960});
    // The button's centre is 400 above the middle of the screen, at y 1360, clear of the card,
    // which ends at 1060.
    runner.Tap({540, 1360});
    world.clock().timeScale = 1;
    // This press lands while the clock runs, so the button does take it; the stop before the lift
    // must both prevent the click and clear the pressed state.
    runner.Press({540, 1360});
    world.clock().timeScale = 0;
    runner.Release({540, 1360});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->GetComponent<Button>()->pressed);
    // The release after the stop adds no drag end, because a drag hears either that it was called
    // off or that it ended.
    EXPECT_EQ(log, (std::vector<std::string>{"card:down", "card:drag start", "card:drag off"}));
    // With the clock running again everything takes input as before.
    world.clock().timeScale = 1;
    runner.Tap({540, 960});
    runner.Tap({540, 1360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.back(), "card:down");
}

TEST_F(InputTest, ADragWhoseTargetIsHiddenIsCalledOffAndHearsNothingMore) {
    Object* level = world.CreateObject("level", canvas);
    Catcher* card = Square("card", {0, 0}, level);
    runner.Press({540, 960});
    runner.MoveTo({600, 960});
    // Hiding the parent hides the card with it, yet the card still exists and can be read below.
    level->SetActive(false);
    runner.Step();
    runner.MoveTo({700, 960});
    runner.Release({700, 960});
    EXPECT_EQ(card->moved, (Vec2{60, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"card:down", "card:drag start", "card:drag off"}));
}

}  // namespace

TEST_F(InputTest, APressWhileTheDragIsStillHeldEndsTheDragBeforeItIsDelivered) {
    Square("card", {0, 0});
    Square("slot", {300, 0});
    runner.Press({540, 960});
    runner.MoveTo({600, 960});
    // Fed straight to the input, without the release that would normally come first; the point is
    // the middle of the slot.
    world.input().FeedPress({540 + 300, 960});  // no release came for the first press
    runner.Step();
    // The card hears that it was interrupted, then that its drag ended, and only then does the
    // slot get its press. A receiver can thus finish one gesture before another begins.
    EXPECT_EQ(log, (std::vector<std::string>{"card:down", "card:drag start", "card:drag interrupted", "card:drag end",
                                             "slot:down"}));
    EXPECT_TRUE(world.input().IsPointerHeld());
    // A plain press held without a drag is simply let go of.
    log.clear();
    // The slot's press never became a drag, so giving it up for the new one logs nothing for the
    // slot.
    world.input().FeedPress({540, 960});
    runner.Step();
    EXPECT_EQ(log, std::vector<std::string>{"card:down"});
}

TEST_F(InputTest, APressWhileAButtonIsHeldDoesNotClickIt) {
    Object* o = world.CreateObject("button", canvas);
    o->rect().sizeDelta = {200, 200};
    o->AddComponent<Image>();
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    runner.Press({540, 960});
    // The second press falls on the same button, so counting the lost first press as a release
    // over it would give a click here.
    world.input().FeedPress({540, 960});  // the first press was never released
    runner.Step();
    EXPECT_EQ(clicks, 0);
    runner.Release({540, 960});
    EXPECT_EQ(clicks, 1) << "the press that is released clicks as usual";
}

// Runs each gesture as a list of steps, one a frame, over two squares with a gap between them: x
// from 440 to 640 and from 740 to 940. What decides is where the press began and where it was
// lifted, so sliding off and back still taps. Every case ends with the pointer lifted, which lets
// the next one start afresh in the same world.
TEST_F(InputTest, ATapTakesEffectAtTheLiftAndOnlyOverWhereThePressBegan) {
    TapSquare("a", {0, 0});
    TapSquare("b", {300, 0});
    const Vec2 a{540, 960}, b{840, 960}, nowhere{10, 10};
    enum Op { Press, Move, Release, SecondFinger };
    struct Step {
        // A second finger has no position of its own here, so its step leaves the point empty.
        Op op;
        Vec2 at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> taps;
    } cases[] = {
        {"pressed and lifted on it", {{Press, a}, {Release, a}}, {"a:tap"}},
        {"slid onto another and lifted there", {{Press, a}, {Move, b}, {Release, b}}, {}},
        {"slid off onto nothing and lifted", {{Press, a}, {Move, nowhere}, {Release, nowhere}}, {}},
        {"slid off and back before the lift", {{Press, a}, {Move, b}, {Move, a + Vec2{5, 5}}, {Release, a}}, {"a:tap"}},
        {"a second finger landed while it was held", {{Press, a}, {SecondFinger, {}}, {Release, a}}, {}},
        {"a second finger after the lift", {{Press, a}, {Release, a}, {SecondFinger, {}}}, {"a:tap"}},
        {"pressed again with no lift between: only the second press taps", {{Press, a}, {Press, a}, {Release, a}}, {"a:tap"}},
    };
    for (const Case& k : cases) {
        log.clear();
        for (size_t i = 0; i < k.steps.size(); ++i) {
            const Step& s = k.steps[i];
            switch (s.op) {
                case Press: world.input().FeedPress(s.at); break;
                case Move: world.input().FeedMove(s.at); break;
                case Release: world.input().FeedRelease(s.at); break;
                // A second finger reaches the input as a request to cancel the tap under way;
                // after the lift there is none left to cancel.
                case SecondFinger: world.input().FeedCancelTap(); break;
            }
            runner.Step();
            // Checked after the first step, which is a press in every case.
            if (i == 0) {
                EXPECT_TRUE(log.empty()) << k.name << ": the press alone taps nothing";
            }
        }
        EXPECT_EQ(log, k.taps) << k.name;
    }
}

TEST_F(InputTest, ASecondFingerCallsOffAButtonsClick) {
    Object* o = world.CreateObject("button", canvas);
    o->rect().sizeDelta = {200, 200};
    o->AddComponent<Image>();
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    runner.Press({540, 960});
    // The first finger stays down, so the button must drop its pressed state now and ignore the
    // lift that follows.
    world.input().FeedCancelTap();
    runner.Step();
    EXPECT_FALSE(button->pressed);
    runner.Release({540, 960});
    EXPECT_EQ(clicks, 0);
    runner.Tap({540, 960});
    EXPECT_EQ(clicks, 1) << "the next tap clicks as usual";
}
