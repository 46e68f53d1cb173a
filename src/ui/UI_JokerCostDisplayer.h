#pragma once
#include "engine/Component.h"

struct GameDesignData;

// Shows the price of a joker card on the label of its own object.
class UI_JokerCostDisplayer : public engine::Component {
public:
    const GameDesignData* designData = nullptr;

protected:
    void OnStart() override;
};
