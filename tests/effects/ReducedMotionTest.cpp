// With reduced motion the effects keep still: no scale pop, turn-in, spin, confetti or
// moving animator track, and fades play faster.
#include <gtest/gtest.h>

#include "content/ConfettiBurst.h"
#include "data/GameSettings.h"
#include "effects/EnableLerpScale.h"
#include "effects/EnableRotateEffect.h"
#include "effects/Rotate.h"
#include "effects/WorldRotation.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

namespace {

using engine::Vec3;
using P = engine::Animator::Property;

// Runs one set of effects twice, with motion as designed and with motion reduced, and compares
// readings taken after the same 0.2 s. RunEffects builds a new engine for each run and returns
// plain values, so nothing refers to that engine once it is gone. The normal run comes first: it
// shows that the effects are under way at that moment, and its alpha is the base for the faster
// fade.
struct Still {
    Vec3 scale, angles;
    size_t confetti;
    float trackScale, alpha;
};

// Makes one of each effect, lets a fifth of a second pass and reads where they are.
Still RunEffects(bool reduced) {
    engine::Engine eng;
    eng.SetScreenSize(1080, 1920);
    engine::HeadlessRunner run{eng};
    // Set before the effects are made, so one that looks at the setting as it becomes active
    // already finds it.
    GameSettings::SetReduceMotion(reduced);

    engine::Object* grows = eng.CreateObject("Grows");
    grows->AddComponent<EnableLerpScale>();
    engine::Object* turns = eng.CreateObject("Turns");
    turns->AddComponent<EnableRotateEffect>();
    auto* spin = eng.CreateObject("Spins")->AddComponent<Korvel::Visual::Rotate>();
    spin->eulerAngles = {0, 0, 90};
    engine::Object* canvas = eng.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Object* burst = eng.CreateObject("Burst", canvas);
    burst->AddComponent<ConfettiBurst>();
    engine::Object* animated = eng.CreateObject("Animated", canvas);
    animated->AddComponent<engine::CanvasGroup>();
    auto* animator = animated->AddComponent<engine::Animator>();
    // Both tracks need a full second to reach 1, so at 0.2 s a scale of exactly 1 means the track
    // was put at its end, not played there.
    animator->states.push_back({"Pop", 1.0f, false,
                                {{"", P::ScaleFactor, {{0, 0.5f}, {1.0f, 1}}},
                                 {"", P::CanvasGroupAlpha, {{0, 0}, {1.0f, 1}}}}});
    animator->Play("Pop");
    run.RunSeconds(0.2f);
    // The turn-in is about y and the spin about z, so in the sum neither can cancel the other.
    return {grows->rect().localScale, WorldEulerAngles(turns->rect().object()) + spin->rect().localEulerAngles,
            burst->ChildCount(), animated->rect().localScale.x, animated->GetComponent<engine::CanvasGroup>()->alpha};
}

}  // namespace

TEST(ReducedMotion, TheEffectsRestAtTheirEndAndFadesRunFaster) {
    const Still moving = RunEffects(false);
    EXPECT_LT(moving.scale.x, 1.0f) << "the pop still grows";
    EXPECT_NE(moving.angles, (Vec3{0, 0, 0}));
    EXPECT_GT(moving.confetti, 0u);
    EXPECT_LT(moving.trackScale, 1.0f);

    const Still calm = RunEffects(true);
    EXPECT_EQ(calm.scale, (Vec3{1, 1, 1}));
    EXPECT_EQ(calm.angles, (Vec3{0, 0, 0})) << "no turn-in and no spin";
    EXPECT_EQ(calm.confetti, 0u);
    EXPECT_FLOAT_EQ(calm.trackScale, 1.0f) << "a scale track rests at its last key";
    // The product has to stay below 1, the fade's last key, for this comparison to hold; a much
    // larger speed-up would need a shorter run.
    EXPECT_NEAR(calm.alpha, moving.alpha * engine::Animator::kReducedMotionSpeedUp, 0.06f) << "the fade runs faster";
}
