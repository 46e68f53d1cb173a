#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"

// The burst a collected word leaves on each slot: the small squares below this object fly
// outward in the row's colour, slow down, fade and shrink, then the burst removes itself.
// Directions are spread evenly with a fixed wobble, so a burst draws no random numbers.
class CollectWordParticles : public engine::Component {
public:
    float lifetime = 0.7f;    // game seconds
    float speed = 520.0f;     // canvas units per second at the start
    float drag = 3.5f;        // how fast the squares slow down, per second
    bool takeRowColor = true;  // tint the squares with the owning row's colour

    float Age() const { return _age; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    // One square, found once when the burst is made.
    struct Piece {
        engine::Ref<engine::Object> square;
        engine::Ref<engine::Image> image;
        engine::Vec2 velocity;
        float spin;
    };
    std::vector<Piece> _pieces;
    float _age = 0;
};
