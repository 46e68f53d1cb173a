#pragma once
#include <cstdint>

#include "data/GameDesignData.h"
#include "engine/Component.h"

// Shows the price of a joker card on the label of its own object (or another price of the
// design data: the undo's).
class UI_JokerCostDisplayer : public engine::Component {
public:
    const GameDesignData* designData = nullptr;
    int32_t GameDesignData::*price = &GameDesignData::jokerCardPrice;

protected:
    void OnStart() override;
};
