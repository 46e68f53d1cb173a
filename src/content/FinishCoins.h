#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"

// The finish screen's coin line: what the won level earned and what the player holds now.
class FinishCoins : public engine::Component {
public:
    engine::Ref<engine::TextLabel> earnedLabel;
    engine::Ref<engine::TextLabel> balanceLabel;

protected:
    void OnStart() override;
};
