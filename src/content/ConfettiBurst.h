#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"

// A one-off shower of small coloured squares over the screen, then the object removes
// itself. It draws from its own generator so it never changes the game's random draws.
class ConfettiBurst : public engine::Component {
public:
    int pieces = 70;
    float lifeSeconds = 2.8f;
    float gravity = -1500;  // canvas units per second squared
    uint32_t seed = 7;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Piece {
        engine::Ref<engine::Image> image;  // its object is the piece
        engine::Vec2 velocity;
        float spin;
    };
    std::vector<Piece> _pieces;
    float _age = 0;
};
