#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// The floating text's own motion: it pops in, and one that does not fly drifts up a little,
// fades and removes itself. A flying text is left to its flight after the pop, and one that
// stays until removed just stays.
class FloatingTextLife : public engine::Component {
public:
    float popSeconds = 0.22f;
    float holdSeconds = 1.1f;
    float fadeSeconds = 0.45f;
    float drift = 60;  // canvas units over the whole life

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float _age = 0;
    engine::Vec3 _baseScale{1, 1, 1};
    engine::Vec2 _basePosition;
    bool _flies = false;
    bool _stays = false;
};
