#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/TextLabel.h"

struct GameDesignData;

// Shows the currency the player will hold if the level is won, rising smoothly as words are
// collected. Purchases lower currencyAtLevelStart and the figure glides down.
class UI_CurrencyDisplayer : public engine::Component {
public:
    const GameDesignData* designData = nullptr;
    float riseLerpSpeed = 10.0f;
    engine::Ref<engine::TextLabel> valueTextMesh;
    int32_t currencyAtLevelStart = 0;

    float CurrentCurrencyDisplayed() const { return _currentCurrencyDisplayed; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    int32_t TargetCurrency() const;
    void Show();

    float _currentCurrencyDisplayed = 0;
};
