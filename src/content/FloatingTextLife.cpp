/*
 * Drives a floating text by its age alone: the scale pops first, then drift and fade follow until
 * the object is destroyed. OnStart takes the base scale and position that later frames build on,
 * and asks UI_FloatingText whether the text flies or stays; such a text returns early and this
 * component disables itself instead.
 */
#include "content/FloatingTextLife.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"
#include "ui/UI_FloatingText.h"

void FloatingTextLife::OnStart() {
    // Read at start, after the spawner has placed and scaled the text.
    _baseScale = rect().localScale;
    _basePosition = rect().anchoredPosition;
    if (auto* text = GetComponent<UI_FloatingText>()) {
        _flies = text->FliesToProgressBar();
        _stays = text->StaysUntilRemoved();
    }
}

void FloatingTextLife::OnUpdate() {
    _age += engine::Time().deltaTime;
    // The added frame time lets the frame that passes popSeconds still run, with t at 1, so the
    // scale settles on exactly 1.
    if (_age <= popSeconds + engine::Time().deltaTime) {
        const float t = engine::Clamp01(_age / popSeconds);
        // Overshoots to 1.15 half way, then settles.
        const float k = t < 0.5f ? 0.4f + 1.5f * t : 1.15f - 0.3f * (t - 0.5f);
        rect().localScale = _baseScale * k;
    }
    if (_flies || _stays) {
        if (_flies && _age >= 1.0f) SetEnabled(false);  // the flight owns the text from here
        if (_stays && _age > popSeconds + engine::Time().deltaTime) SetEnabled(false);
        return;
    }
    const float life = holdSeconds + fadeSeconds;
    rect().anchoredPosition = {_basePosition.x, _basePosition.y + drift * engine::Clamp01(_age / life)};
    if (_age > holdSeconds) {
        const float alpha = 1.0f - engine::Clamp01((_age - holdSeconds) / fadeSeconds);
        if (auto* label = GetComponent<engine::TextLabel>()) label->color.a = alpha;
    }
    if (_age >= life) engine::Destroy(&object());
}
