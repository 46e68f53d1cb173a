/*
 * Spawns a batch of small tinted images when the component starts, then moves, spins and fades
 * them by hand each frame until their shared age runs out and the owning object is destroyed.
 * OnStart fills the list that OnUpdate walks. With reduced motion the list stays empty, but the
 * age still runs, so the object removes itself all the same.
 */
#include "content/ConfettiBurst.h"

#include "content/Look.h"
#include "data/GameSettings.h"
#include "engine/Engine.h"

void ConfettiBurst::OnStart() {
    if (GameSettings::ReduceMotion()) return;  // no confetti: the banner alone says it
    engine::RandomSource gen(seed);  // its own stream: the burst looks the same in every build
    for (int i = 0; i < pieces; ++i) {
        engine::Object* o = engine::World().CreateObject("Confetti", &object());
        // Two fountains from the lower corners towards the middle of the screen.
        const bool left = i % 2 == 0;
        o->rect().anchoredPosition = {left ? -460.0f : 460.0f, -760.0f};
        const float side = 18 + 16 * gen.Value();
        o->rect().sizeDelta = {side, side * (0.5f + gen.Value() * 0.6f)};
        o->rect().localEulerAngles.z = 360 * gen.Value();
        auto* image = o->AddComponent<engine::Image>();
        image->sprite = look::kArtWhite;
        image->color = look::kRowColors[static_cast<size_t>(i) % look::kRowColors.size()];
        image->raycastTarget = false;
        const float vx = (left ? 1.0f : -1.0f) * (250 + 650 * gen.Value());
        const float vy = 1500 + 900 * gen.Value();
        _pieces.push_back({image, {vx, vy}, (gen.Value() - 0.5f) * 900});
    }
}

void ConfettiBurst::OnUpdate() {
    const float dt = engine::Time().deltaTime;
    _age += dt;
    const float fadeFrom = lifeSeconds * 0.65f;
    // With the default 2.8 seconds the fade starts at 1.82 and takes the last 0.98, so at 2.31 the
    // alpha is 0.5.
    const float alpha = 1.0f - engine::Clamp01((_age - fadeFrom) / (lifeSeconds - fadeFrom));
    for (auto& piece : _pieces) {
        engine::Image* image = piece.image.Get();
        if (!image) continue;
        piece.velocity.y += gravity * dt;
        // The clamp stops the drag at zero: without it a frame longer than 1.25 seconds would turn
        // the sideways speed round.
        piece.velocity.x *= 1.0f - engine::Clamp01(0.8f * dt);
        image->rect().anchoredPosition += piece.velocity * dt;
        image->rect().localEulerAngles.z += piece.spin * dt;
        image->color.a = alpha;
    }
    if (_age >= lifeSeconds) engine::Destroy(&object());
}
