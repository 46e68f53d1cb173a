// The keyboard's focus over the buttons a press would reach, and the keys it leaves for
// the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

using namespace engine;

namespace {

// Each test builds its buttons under one canvas, feeds keys or taps, and compares two things: the
// name Focused() gives and the names collected in `pressed`.
struct KeyboardFocusTest : enginetest::EngineFixture, ::testing::Test {
    Object* canvas;
    // Names in the order the buttons were clicked, whether by key or by pointer. It is not emptied
    // between steps, so a test that checks two phases clears it itself.
    std::vector<std::string> pressed;

    KeyboardFocusTest() {
        canvas = world.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        world.RefreshLayout();
    }
    // Without a parent the button goes straight under the canvas. The handler captures the name by
    // value, because the caller's string may be a temporary that is gone by the time of the click;
    // `this` is the fixture, which has to outlive the click.
    Button* MakeButton(const std::string& name, Vec2 offset, Object* parent = nullptr) {
        Object* o = world.CreateObject(name, parent ? parent : canvas);
        o->rect().sizeDelta = {300, 120};
        o->rect().anchoredPosition = offset;
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        b->onClick = [this, name] { pressed.push_back(name); };
        return b;
    }
    // Feeding only queues the key; the step is what lets the focus act on it. The frame's input
    // can still be read after the step, which is why tests can ask WasKeyPressed right after
    // Press.
    void Press(Key key, bool shift = false) {
        world.input().FeedKey(key, shift);
        runner.Step();
    }
    // An empty string means either that no button has the focus or that the ring is hidden, so a
    // test cannot tell the two apart through this helper.
    std::string Focused() {
        Button* b = world.keyboardFocus().Focused();
        return b && world.keyboardFocus().IsRingShown() ? b->object().name : "";
    }
};

}  // namespace

TEST_F(KeyboardFocusTest, TabAndArrowsWalkTheButtonsInReadingOrderAndEnterPressesTheFocusedOne) {
    MakeButton("top", {0, 300});
    MakeButton("left", {-200, 0});
    MakeButton("right", {200, 0});
    MakeButton("bottom", {0, -300});
    runner.Step();
    EXPECT_EQ(Focused(), "") << "no ring before the keyboard is used";

    // Four Tabs visit the four buttons, the fifth wraps from "bottom" to "top", and Shift+Tab
    // wraps back the other way. Then Up goes from "bottom" to "top", Right from "top" picks
    // "right" although it lies lower, and Down ends on "bottom".
    const std::vector<std::pair<Key, bool>> walk = {{Key::Tab, false}, {Key::Tab, false},  {Key::Tab, false},
                                                    {Key::Tab, false}, {Key::Tab, false},  {Key::Tab, true},
                                                    {Key::Up, false},  {Key::Right, false}, {Key::Down, false}};
    const std::vector<std::string> expected = {"top", "left", "right", "bottom", "top", "bottom", "top", "right",
                                               "bottom"};
    for (size_t i = 0; i < walk.size(); ++i) {
        Press(walk[i].first, walk[i].second);
        EXPECT_EQ(Focused(), expected[i]) << "after key " << i;
    }
    // The walk ended on "bottom", so Space presses that one; Enter then presses "left", where the
    // arrow moved the focus.
    Press(Key::Space);
    Press(Key::Left);  // from the bottom, left lies up and to the left
    Press(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"bottom", "left"}));
    EXPECT_FALSE(world.input().WasKeyPressed(Key::Enter)) << "a key the focus used is not the game's";
}

TEST_F(KeyboardFocusTest, ACoveredButtonTakesNoFocusAndEscapeAndEnterFindTheCancelAndDefault) {
    MakeButton("under", {0, 300});
    // A panel over the screen: a full-screen dim with its two buttons.
    Object* dim = world.CreateObject("dim", canvas);
    dim->rect().anchorMin = {0, 0};
    dim->rect().anchorMax = {1, 1};
    dim->AddComponent<Image>();
    Button* no = MakeButton("no", {200, 0}, dim);
    // One button carries both roles, so Enter without a focus and Escape each add "no" to the
    // list.
    no->isCancel = true;
    no->isDefault = true;
    MakeButton("yes", {-200, 0}, dim);
    runner.Step();

    Press(Key::Enter);  // nothing focused: the default one
    Press(Key::Escape);
    EXPECT_EQ(pressed, (std::vector<std::string>{"no", "no"}));
    // Only two buttons are within reach, so four Tabs go past the end of the list and the wrap is
    // checked as well.
    for (int i = 0; i < 4; ++i) {
        Press(Key::Tab);
        EXPECT_NE(Focused(), "under") << "a button under the dim cannot be reached by a press either";
    }
    // Hiding the dim takes its cancel button out of reach and uncovers "under". Escape then finds
    // nothing to press, the count stays at 2, and the key remains readable by the game.
    dim->SetActive(false);
    runner.Step();
    Press(Key::Escape);
    EXPECT_EQ(pressed.size(), 2u) << "no cancel button within reach";
    EXPECT_TRUE(world.input().WasKeyPressed(Key::Escape)) << "left for the game";
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "under");
}

TEST_F(KeyboardFocusTest, APointerPressHidesTheRingAndLetterKeysAndFocusLossReachTheGame) {
    MakeButton("only", {0, 0});
    runner.Step();
    Press(Key::Tab);
    ASSERT_EQ(Focused(), "only");
    runner.Tap({50, 50});
    EXPECT_EQ(Focused(), "");

    // All three events are fed before one step, so they belong to the same frame. The ring was
    // hidden by the tap, and neither key may click "only": the digit is no focus key, and Enter
    // comes with Alt as its third argument.
    world.input().FeedKey(DigitKey(3));
    world.input().FeedKey(Key::Enter, false, true);
    world.input().FeedFocus(false);
    runner.Step();
    EXPECT_TRUE(world.input().WasKeyPressed(Key::Digit3));
    EXPECT_TRUE(world.input().WasKeyPressedWithAlt(Key::Enter)) << "Alt+Enter is the window's";
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(world.input().LostFocusThisFrame());
    EXPECT_FALSE(world.input().HasFocus());
    runner.Step();
    EXPECT_FALSE(world.input().LostFocusThisFrame()) << "once per loss";
    EXPECT_FALSE(world.input().WasKeyPressed(Key::Digit3)) << "keys last one frame";
}

// A word row: the keyboard focuses and presses the row as a whole, while a pointer press on
// it goes on to what lies in it (its slot) or, between its slots, to nothing.
TEST_F(KeyboardFocusTest, AButtonOnlyTheKeyboardPressesLeavesThePointerToWhatLiesInIt) {
    Button* row = MakeButton("row", {0, 0});
    row->object().rect().sizeDelta = {900, 200};
    row->takesPointer = false;
    Button* slot = MakeButton("slot", {0, 0}, &row->object());
    slot->object().rect().sizeDelta = {150, 190};
    runner.Step();
    std::vector<std::string> reached;
    // The row comes before the slot inside it, although both have the same centre. A third Tab
    // below wraps back to the row, so that Enter presses the row alone.
    for (int i = 0; i < 2; ++i) {
        Press(Key::Tab);
        reached.push_back(Focused());
    }
    EXPECT_EQ(reached, (std::vector<std::string>{"row", "slot"}));
    Press(Key::Tab);
    Press(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"row"}));

    pressed.clear();
    const Vec2 centre = row->object().rect().WorldPosition().xy();
    // The row reaches 450 units to each side of its centre and the slot 75, so an offset of 350 is
    // meant to hit the row but miss the slot. Only the tap on the centre may add a name.
    runner.Tap(centre + Vec2{350, 0});  // between its slots
    runner.Tap(centre);                 // on its slot
    EXPECT_EQ(pressed, (std::vector<std::string>{"slot"}));
}

TEST_F(KeyboardFocusTest, TheKeyboardIsInUseFromAnyKeyToThePointersNextPress) {
    MakeButton("only", {0, 0});
    runner.Step();
    EXPECT_FALSE(world.keyboardFocus().IsKeyboardInUse());
    // Tab moves the focus and a digit does not, yet both count as use of the keyboard. The tap
    // that ends the first pass also resets the state for the second.
    for (Key key : {Key::Tab, DigitKey(2)}) {
        Press(key);
        EXPECT_TRUE(world.keyboardFocus().IsKeyboardInUse());
        runner.Tap({50, 50});
        EXPECT_FALSE(world.keyboardFocus().IsKeyboardInUse());
    }
}
