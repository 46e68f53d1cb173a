/*
 * Plays a linear grow-in on each activation, from zero to the scale saved at creation, or sets
 * that scale at once.
 */
#include "effects/EnableLerpScale.h"

#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Object.h"

void EnableLerpScale::OnCreated() { startScale = rect().localScale; }

// With motion reduced the object simply appears at its size.
void EnableLerpScale::OnEnabled() {
    if (GameSettings::ReduceMotion()) rect().localScale = startScale;
    else StartSequence(ScaleToDefault());
}

engine::Sequence EnableLerpScale::ScaleToDefault() {
    float elapsed = 0;
    while (elapsed < duration) {
        float t = engine::Clamp01(elapsed / duration);
        rect().localScale = startScale * t;
        elapsed += engine::Time().unscaledDeltaTime;
        co_await engine::WaitFrame{};
    }
    // The loop ends before t reaches 1, and a duration of zero skips it, so the exact scale is set
    // here.
    rect().localScale = startScale;
}
