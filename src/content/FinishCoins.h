#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/TextLabel.h"

// The finish screen's coin line: what the won level earned and what the player holds now.
class FinishCoins : public engine::Component {
public:
    engine::Ref<engine::TextLabel> earnedLabel;
    engine::Ref<engine::TextLabel> balanceLabel;

protected:
    void OnStart() override;
};
