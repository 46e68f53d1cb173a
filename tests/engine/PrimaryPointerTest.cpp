// The one pointer made from a mouse and a touch screen, as both front ends feed it: which
// events reach the engine, and where a pointer let go of ends.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/PrimaryPointer.h"

using namespace engine;

namespace {

// One step of a scripted sequence. Mouse calls and LetGo ignore `finger`, and LetGo ignores `at`
// too, so their rows hold fillers there.
struct Call {
    enum Kind { MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp, LetGo } kind;
    int64_t finger;
    Vec2 at;
    bool fed;  // whether it reaches the engine
};

// Passes on the pointer's own answer, which says whether the event reached the engine; the test
// compares it with `fed`.
bool Apply(PrimaryPointer& p, const Call& c) {
    switch (c.kind) {
        case Call::MouseDown: return p.MouseDown(c.at);
        case Call::MouseMove: return p.MouseMove(c.at);
        case Call::MouseUp: return p.MouseUp(c.at);
        case Call::FingerDown: return p.FingerDown(c.finger, c.at);
        case Call::FingerMove: return p.FingerMove(c.finger, c.at);
        case Call::FingerUp: return p.FingerUp(c.finger, c.at);
        case Call::LetGo: return p.LetGo();
    }
    // Reached only if `kind` holds a value outside the enum, since each case above returns.
    return false;
}

TEST(PrimaryPointer, OneMouseOrFirstFingerHoldsThePointerUntilItLetsGo) {
    const Vec2 a{10, 10}, b{20, 20}, c{30, 30}, d{40, 40}, e{50, 50};
    struct Case {
        const char* name;
        std::vector<Call> calls;
        bool heldAfter;
        // Empty when no press ever reached the engine; the test then checks that no press or
        // release was seen instead of comparing a position.
        std::optional<Vec2> lastAt;  // where the engine last saw the pointer
    } cases[] = {
        {"a second finger moves nothing while the first holds, but its landing reaches the engine",
         {{Call::FingerDown, 1, a, true},
          {Call::FingerDown, 2, b, true},
          {Call::FingerMove, 2, c, false},
          {Call::FingerMove, 1, d, true},
          {Call::FingerUp, 2, e, false}},
         true, d},
        {"the mouse waits while a finger holds, and a finger while the mouse does",
         {{Call::FingerDown, 1, a, true},
          {Call::MouseDown, 0, b, false},
          {Call::MouseMove, 0, b, false},
          {Call::MouseUp, 0, b, false},
          {Call::FingerUp, 1, c, true},
          {Call::MouseDown, 0, d, true},
          {Call::FingerDown, 3, a, false},
          {Call::MouseUp, 0, e, true}},
         false, e},
        {"letting go releases where the pointer was last, once",
         {{Call::MouseDown, 0, a, true},
          {Call::MouseMove, 0, b, true},
          {Call::LetGo, 0, {}, true},
          {Call::LetGo, 0, {}, false},
          {Call::MouseUp, 0, c, false},
          {Call::FingerMove, 0, c, false}},
         false, b},
        {"moves and lifts without a press go nowhere",
         {{Call::MouseMove, 0, a, false}, {Call::FingerMove, 0, a, false}, {Call::FingerUp, 0, a, false},
          {Call::MouseUp, 0, a, false}, {Call::LetGo, 0, {}, false}},
         false, std::nullopt},
    };
    for (const Case& k : cases) {
        // A new engine and pointer for each case, so a press still held at the end of one, as in
        // the first case, cannot leak into the next.
        enginetest::EngineFixture f;
        PrimaryPointer pointer(f.world.input());
        for (size_t i = 0; i < k.calls.size(); ++i)
            EXPECT_EQ(Apply(pointer, k.calls[i]), k.calls[i].fed) << k.name << ", call " << i;
        EXPECT_EQ(pointer.Held(), k.heldAfter) << k.name;
        // One step takes in the whole sequence, so the engine's position is that of the last event
        // that moved the pointer. In the first case this is d: the second finger's landing at b
        // reached the engine without becoming the pointer's final place, and its lift at e was not
        // fed.
        f.runner.Step();
        EXPECT_EQ(f.world.input().IsPointerHeld(), k.heldAfter) << k.name;
        if (k.lastAt) {
            EXPECT_EQ(f.world.input().PointerPosition().x, k.lastAt->x) << k.name;
            EXPECT_EQ(f.world.input().PointerPosition().y, k.lastAt->y) << k.name;
        } else {
            EXPECT_FALSE(f.world.input().WasPointerPressedThisFrame() || f.world.input().WasPointerReleasedThisFrame())
                << k.name;
        }
    }
}

}  // namespace
