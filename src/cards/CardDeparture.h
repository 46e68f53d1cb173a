#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Object;
}  // namespace engine

// A collected row's card leaving: the rules remove the card at once, and a copy of its
// looks (no logic, no hits) flies to a point while it shrinks, then removes itself.
class CardDeparture : public engine::Component {
public:
    static constexpr const char* kName = "LeavingCard";

    // Copies the card's looks onto the canvas above it and sends the copy to a world point.
    static void Leave(const engine::Object& card, engine::Vec2 toWorld);

protected:
    void OnUpdate() override;

private:
    static void KeepOnlyLooks(engine::Object& copy);

    engine::Vec2 _from{0, 0};
    engine::Vec2 _to{0, 0};
    engine::Vec2 _startScale{1, 1};
    float _seconds = 0;
    float _elapsed = 0;
};
