#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// The band laid over a lost level while it waits to be played again: "Out of Cards!" above
// the "Try Again!" that lands on it, and, when the game retried because the coins did not
// reach the price of more cards, a line that says so. The reload removes it with the level.
class RetryNotice : public engine::Component {
public:
    engine::Ref<engine::Object> noCoinsLine;

    void ShowWhy(bool wantOfCoins);
};
