#pragma once
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Ref.h"

class PlayerCard;
class PlayerCardEmptySlot;

// Tap target on a row's next free slot: a tap moves the hand card straight there. It takes
// effect when the finger lifts over the slot, so a finger that slides off places nothing.
class TouchableEmptySlot : public engine::Component, public engine::TapReceiver {
public:
    void OnTapped(const engine::PointerEvent& e) override;
    // The tap itself, also reachable without a pointer event.
    void Tap();

protected:
    void OnCreated() override;

private:
    void SendCardHere(PlayerCard& card);

    engine::Ref<PlayerCardEmptySlot> _emptySlot;
};

// The classes referred to above, complete for whoever adds or copies this component.
#include "cards/PlayerCardEmptySlot.h"
