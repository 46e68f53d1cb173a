// The appear, turn-in, spin and self-removal effects on both clocks, and the rect helpers.
#include <gtest/gtest.h>

#include <vector>

#include "effects/DestroySelfAfter.h"
#include "effects/EnableLerpScale.h"
#include "effects/EnableRotateEffect.h"
#include "effects/ExtensionMethods.h"
#include "effects/Rotate.h"
#include "effects/WorldRotation.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"

namespace {

using engine::Vec3;

// Puts each effect component on a bare engine, steps frames and reads the object's rect in between
// to see how far the effect has come. The fixture gives every test a fresh engine with one empty
// scene and a runner that advances it. Setting the clock's timeScale to 0 tells the two clocks
// apart: the scale effect goes on, while the turn-in, the self-removal and the spin must stand
// still. The last two tests call the rect helpers directly and step no frames.
class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        eng.SetScreenSize(1080, 1920);
        // Scene 0 must be registered before it can be loaded by that index; its builder is empty,
        // so a test sees just the objects it creates.
        eng.RegisterScene("Scene", [] {});
        eng.LoadSceneNow(0);
    }
    engine::Engine eng;
    // Declared after eng because it is bound to it: members are built in order and destroyed in
    // reverse, so the engine outlives its runner.
    engine::HeadlessRunner run{eng};
};

TEST_F(Effects, LerpScaleGrowsFromNothingOnRealTime) {
    engine::Object* o = eng.CreateObject("Grows");
    o->rect().localScale = {2, 2, 2};
    o->AddComponent<EnableLerpScale>();
    EXPECT_EQ(o->rect().localScale, (Vec3{0, 0, 0}));  // the frame it becomes active

    eng.clock().timeScale = 0;  // real time runs on while the game clock stands
    // Each frame shows the time elapsed before it: after 8 frames (0.133 s), 7/60 s of 0.25.
    run.Step(8);
    // 7/60 s is 0.467 of the 0.25 s, so the scale is 0.467 of the way to 2, about 0.933, which
    // also fits the looser check around 1.
    EXPECT_NEAR(o->rect().localScale.x, 2.0f * (7.0f / 60.0f) / 0.25f, 1e-4f);
    EXPECT_NEAR(o->rect().localScale.x, 1.0f, 0.1f);
    // Twelve more frames bring the time shown to 19/60 s, past 0.25 s; the final scale must then
    // be exactly 2, with no rounding left over.
    run.RunSeconds(0.2f);
    EXPECT_EQ(o->rect().localScale, (Vec3{2, 2, 2}));

    // Active again: from nothing again, towards the scale taken at creation.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(o->rect().localScale, (Vec3{0, 0, 0}));
    run.RunSeconds(0.3f);
    EXPECT_EQ(o->rect().localScale, (Vec3{2, 2, 2}));
}

TEST_F(Effects, LerpScaleStopsWhereItIsWhenDeactivated) {
    engine::Object* o = eng.CreateObject("Grows");
    o->AddComponent<EnableLerpScale>();
    run.RunSeconds(0.1f);
    o->SetActive(false);
    float x = o->rect().localScale.x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 1.0f);
    // Half a second is twice the effect's length, so an effect still running while inactive would
    // have changed the scale by now.
    run.RunSeconds(0.5f);
    EXPECT_EQ(o->rect().localScale.x, x);
}

TEST_F(Effects, RotateEffectTurnsInOnTheGameClock) {
    engine::Object* o = eng.CreateObject("Card");
    o->AddComponent<EnableRotateEffect>();
    EXPECT_EQ(WorldEulerAngles(*o), (Vec3{0, -90, 0}));

    eng.clock().timeScale = 0;
    run.RunSeconds(1.0f);
    EXPECT_EQ(WorldEulerAngles(*o), (Vec3{0, -90, 0}));

    eng.clock().timeScale = 1;
    run.Step(8);  // 7/60 s of game time shown
    // 0.467 of the quarter turn is done: -90 + 42 = -48 degrees.
    EXPECT_NEAR(WorldEulerAngles(*o).y, -90.0f + 90.0f * (7.0f / 60.0f) / 0.25f, 1e-3f);
    // Nine more frames make 16/60 s, about 0.267 s, just past the end at 0.25 s.
    run.RunSeconds(0.15f);
    EXPECT_EQ(WorldEulerAngles(*o), (Vec3{0, 0, 0}));
}

TEST_F(Effects, RotateEffectWorksInWorldAnglesAndCanBeCutShort) {
    run.Step();  // a running game: the frame time is not 0
    engine::Object* parent = eng.CreateObject("Row");
    parent->rect().localEulerAngles = {0, 0, 30};
    engine::Object* o = eng.CreateObject("Card", parent);
    o->rect().localEulerAngles = {0, 0, 10};
    auto* effect = o->AddComponent<EnableRotateEffect>();
    // World angles add up the parent's 30 and the card's own 10 to 40 about z. The offset turns y
    // by -90 and keeps that 40, yet the local angles must keep the card's 10, or the row's tilt
    // would count twice.
    EXPECT_EQ(effect->startRotation, (Vec3{0, 0, 40}));
    EXPECT_EQ(effect->offsetRotation, (Vec3{0, -90, 40}));
    EXPECT_EQ(o->rect().localEulerAngles, (Vec3{0, -90, 10}));

    effect->duration = 0.001f;  // read on every frame: turned until the next frame, then done
    EXPECT_EQ(o->rect().localEulerAngles, (Vec3{0, -90, 10}));
    run.Step();
    EXPECT_EQ(o->rect().localEulerAngles, (Vec3{0, 0, 10}));
}

TEST_F(Effects, DestroySelfAfterRemovesItsObjectOnTheGameClock) {
    engine::Object* o = eng.CreateObject("Burst");
    engine::Object* child = eng.CreateObject("Spark", o);
    o->AddComponent<DestroySelfAfter>();
    // The refs turn false once their objects are gone, so they can be tested after the removal,
    // when the plain pointers must no longer be used.
    engine::Ref<engine::Object> ref = o, childRef = child;
    run.Step();  // it starts

    eng.clock().timeScale = 0;
    run.RunSeconds(5);
    EXPECT_TRUE(ref);

    eng.clock().timeScale = 1;
    // 2.9 s and then 3.1 s of game time bracket the moment of removal; the 5 s spent at timeScale
    // 0 must not count towards it.
    run.RunSeconds(2.9f);
    EXPECT_TRUE(ref);
    run.RunSeconds(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
}

TEST_F(Effects, RotateSpinsAboutItsOwnAxisByTheGameClock) {
    engine::Object* o = eng.CreateObject("Spinner");
    auto* spin = o->AddComponent<Korvel::Visual::Rotate>();
    spin->speed = 2;
    spin->eulerAngles = {0, 0, 90};
    run.Step();  // its first update turns one frame
    float start = o->rect().localEulerAngles.z;
    run.RunSeconds(0.5f);
    // Speed 2 times 90 degrees a second for 0.5 s gives 90 degrees, measured from the angle after
    // the first step.
    EXPECT_NEAR(o->rect().localEulerAngles.z - start, 90.0f, 0.01f);

    eng.clock().timeScale = 0;
    float still = o->rect().localEulerAngles.z;
    run.RunSeconds(1);
    EXPECT_EQ(o->rect().localEulerAngles.z, still);
}

TEST_F(Effects, CenterResetsOnlyTheAnchoredPosition) {
    engine::Object* o = eng.CreateObject("Box");
    auto& r = o->rect();
    // Unusual values in each field, so a reset of any of them would show.
    r.anchorMin = {0.2f, 0.3f};
    r.anchorMax = {0.4f, 0.5f};
    r.pivot = {0, 1};
    r.sizeDelta = {70, 80};
    r.anchoredPosition = {37, -12};
    EXPECT_EQ(&ExtensionMethods::Center(r), &r);
    EXPECT_EQ(r.anchoredPosition, (engine::Vec2{0, 0}));
    EXPECT_EQ(r.anchorMin, (engine::Vec2{0.2f, 0.3f}));
    EXPECT_EQ(r.anchorMax, (engine::Vec2{0.4f, 0.5f}));
    EXPECT_EQ(r.pivot, (engine::Vec2{0, 1}));
    EXPECT_EQ(r.sizeDelta, (engine::Vec2{70, 80}));
}

TEST_F(Effects, CenterFromListSpansTheGroup) {
    engine::Object* row = eng.CreateObject("Row");
    std::vector<engine::Object*> slots;
    for (float x : {0.0f, 110.0f, 220.0f}) {
        engine::Object* s = eng.CreateObject("Slot", row);
        s->rect().sizeDelta = {100, 120};
        s->rect().SetWorldPosition({x, 500, 0});
        slots.push_back(s);
    }
    engine::Object* sign = eng.CreateObject("Sign", row);
    sign->rect().sizeDelta = {10, 60};
    EXPECT_EQ(&ExtensionMethods::CenterFromList(sign->rect(), slots), &sign->rect());
    // The width is the three slots' 100 each, 300 in total, without the two gaps of 10 (edge to
    // edge would be 320). The sign's own height of 60 stays, and its centre lands on the middle
    // slot's x of 110.
    EXPECT_EQ(sign->rect().sizeDelta, (engine::Vec2{300, 60}));
    EXPECT_NEAR(sign->rect().WorldPosition().x, 110.0f, 1e-3f);
    EXPECT_NEAR(sign->rect().WorldPosition().y, 500.0f, 1e-3f);

    // An empty group leaves the sign as it was.
    engine::Vec2 before = sign->rect().anchoredPosition;
    ExtensionMethods::CenterFromList(sign->rect(), std::vector<engine::Object*>{});
    EXPECT_EQ(sign->rect().anchoredPosition, before);
    EXPECT_EQ(sign->rect().sizeDelta, (engine::Vec2{300, 60}));
}

}  // namespace
