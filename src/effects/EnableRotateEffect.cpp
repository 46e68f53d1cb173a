/*
 * Saves the world angles at creation and, on each activation, blends from a quarter turn away back
 * to them, or sets them at once.
 */
#include "effects/EnableRotateEffect.h"

#include "effects/WorldRotation.h"
#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Object.h"

void EnableRotateEffect::OnCreated() {
    engine::Vec3 a = WorldEulerAngles(object());
    startRotation = a;
    // A y angle of 30 gives a start of -60.
    offsetRotation = {a.x, a.y - 90.0f, a.z};
}

// With motion reduced the object shows at its rotation at once.
void EnableRotateEffect::OnEnabled() {
    if (GameSettings::ReduceMotion()) SetWorldEulerAngles(object(), startRotation);
    else StartSequence(ScaleToDefault());
}

engine::Sequence EnableRotateEffect::ScaleToDefault() {
    float elapsed = 0;
    while (elapsed < duration) {
        float t = engine::Clamp01(elapsed / duration);
        SetWorldEulerAngles(object(), engine::Lerp(offsetRotation, startRotation, t));
        elapsed += engine::Time().deltaTime;
        co_await engine::WaitFrame{};
    }
    // Lands exactly on the saved angles, also when duration is zero or was cut below the elapsed
    // time.
    SetWorldEulerAngles(object(), startRotation);
}
