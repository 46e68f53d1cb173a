/*
 * One age counter drives a refused card's pop, hold and leaving; scale and alpha are worked out
 * afresh from it each frame until the object destroys itself.
 */
#include "content/BlackedOutCardLife.h"

#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Object.h"

void BlackedOutCardLife::OnStart() {
    auto* fade = GetComponent<engine::CanvasGroup>();
    _fade = fade ? fade : object().AddComponent<engine::CanvasGroup>();
    _fade->blocksRaycasts = false;
    _baseScale = rect().localScale;
}

// Up to popScale in the first part of the pop, back to 1 by its end.
float BlackedOutCardLife::Pop() const {
    const float t = engine::Clamp01(_age / popSeconds);
    return t < 0.4f ? 1.0f + (popScale - 1.0f) * t / 0.4f : popScale - (popScale - 1.0f) * (t - 0.4f) / 0.6f;
}

void BlackedOutCardLife::OnUpdate() {
    _age += engine::Time().deltaTime;
    if (_age >= staySeconds + leaveSeconds) {
        engine::Destroy(&object());
        return;
    }
    // Before staySeconds the quotient is negative, so the clamp holds this at 1. With the
    // defaults, age 1.175 gives 0.175 / 0.35 = 0.5: half faded.
    const float left = 1.0f - engine::Clamp01((_age - staySeconds) / leaveSeconds);
    if (_fade) _fade->alpha = left;
    const bool moves = !GameSettings::ReduceMotion();
    float scale = 1.0f;
    if (moves && _age < popSeconds) scale = Pop();
    if (moves && _age > staySeconds) scale = left;
    rect().localScale = _baseScale * scale;
}
