/*
 * Sets up a burst when it is created and moves its squares by elapsed time until it destroys
 * itself. OnCreated stores a velocity and spin for each child, and OnUpdate works from that list
 * alone.
 */
#include "wordrow/CollectWordParticles.h"

#include <cmath>

#include "cards/PlayerCardEmptySlot.h"
#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "wordrow/IncompleteWord.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
// A fixed wobble so the burst looks scattered without drawing random numbers.
constexpr float kWobble[] = {0.00f, 0.35f, -0.20f, 0.15f, -0.40f, 0.25f, -0.10f, 0.30f, -0.30f, 0.05f};
}  // namespace

void CollectWordParticles::OnCreated() {
    engine::Color tint{1, 1, 1, 1};
    bool tinted = false;
    // The row is found through the slot above this object. Without one the squares keep their own
    // colours.
    if (takeRowColor)
        if (auto* slot = object().FindInAncestors<PlayerCardEmptySlot>())
            if (IncompleteWord* row = slot->WordBelongsTo()) {
                tint = row->RowColor(row->MaxLength());
                tinted = true;
            }
    const auto children = object().Children();
    const size_t n = children.size();
    _pieces.clear();
    for (size_t i = 0; i < n; ++i) {
        const float wobble = kWobble[i % std::size(kWobble)];
        // Of ten squares, number 1 has wobble 0.35 and flies at 42.3 degrees instead of 36, at 1.1
        // times speed, spinning 252 degrees a second.
        const float angle = kTwoPi * (static_cast<float>(i) + 0.5f * wobble) / static_cast<float>(n);
        const float pace = speed * (0.75f + 0.5f * std::fabs(wobble) * 2.0f);
        auto* image = children[i]->GetComponent<engine::Image>();
        _pieces.push_back({children[i], image, {std::cos(angle) * pace, std::sin(angle) * pace}, 360.0f * wobble * 2.0f});
        if (tinted && image) image->color = tint;
    }
}

void CollectWordParticles::OnUpdate() {
    const float dt = engine::Time().deltaTime;
    _age += dt;
    if (_age >= lifetime) {
        engine::Destroy(&object());
        return;
    }
    const float life = 1.0f - _age / lifetime;
    // Exponential decay slows the squares by the same share over a given time, whatever the frame
    // rate.
    const float slow = std::exp(-drag * dt);
    for (Piece& piece : _pieces) {
        engine::Object* square = piece.square.Get();
        // A square may be gone before the burst ends.
        if (!square) continue;
        engine::RectTransform& r = square->rect();
        r.anchoredPosition += piece.velocity * dt;
        piece.velocity = piece.velocity * slow;
        r.localEulerAngles.z += piece.spin * dt;
        r.localScale = {0.4f + 0.6f * life, 0.4f + 0.6f * life, 1};
        if (engine::Image* image = piece.image.Get()) image->color.a = life;
    }
}
