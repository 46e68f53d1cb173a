#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// Lines its children up in centred rows of cells, top to bottom, wrapping when a row is
// full; used for the finish screen's word list.
class WrapLayout : public engine::Component {
public:
    engine::Vec2 cell{250, 84};
    engine::Vec2 gap{18, 18};

    void Arrange();

protected:
    void OnUpdate() override { Arrange(); }
};
