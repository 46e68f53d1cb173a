#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

// The deck's backface once the deck has run out (a deal found it empty, the level lost):
// it turns into the outline of an empty slot and its count goes, so the reason for the loss
// is in sight. Bought cards bring the backface back.
class EmptyDeckLook : public engine::Component {
public:
    std::string emptySprite;
    engine::Color emptyColor{1, 1, 1, 0.85f};

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Show(bool empty);

    std::string _fullSprite;
    engine::Color _fullColor{1, 1, 1, 1};
    bool _shownEmpty = false;
};
