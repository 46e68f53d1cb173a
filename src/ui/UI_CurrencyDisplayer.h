#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"

struct GameDesignData;

// Shows the currency the player will hold if the level is won, rising smoothly as words are
// collected. Purchases lower currencyAtLevelStart and the figure glides down.
// With a pending label the figure is shown in two parts: what the player holds (the value
// label) and, apart, the coins this level has collected so far ("+50"), which only a win
// saves; so a restart or a loss takes nothing away that the value label ever showed.
class UI_CurrencyDisplayer : public engine::Component {
public:
    const GameDesignData* designData = nullptr;
    float riseLerpSpeed = 10.0f;
    engine::Ref<engine::TextLabel> valueTextMesh;
    // Optional: the level's coins not saved yet; its object is hidden while there are none.
    engine::Ref<engine::TextLabel> pendingTextMesh;
    int32_t currencyAtLevelStart = 0;

    float CurrentCurrencyDisplayed() const { return _currentCurrencyDisplayed; }
    float PendingCurrencyDisplayed() const { return _pendingCurrencyDisplayed; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    int32_t PendingCurrency() const;
    void Show();

    float _currentCurrencyDisplayed = 0;
    float _pendingCurrencyDisplayed = 0;  // the part of the figure the level has yet to win
};
