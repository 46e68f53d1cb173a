#pragma once
#include "engine/Component.h"
#include "engine/Input.h"

// Tap target over a whole word row: a tap on any of its cards, its slots, the gaps
// between them or its counter plays the hand card as a tap on the row's open slot would.
// On a phone one slot is a small target; the row is not.
class TouchableRow : public engine::Component, public engine::TapReceiver {
public:
    void OnTapped(const engine::PointerEvent& e) override;
};
