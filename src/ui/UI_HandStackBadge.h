#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"

class PlayerCardPack;

// A small count on the hand stack: how many cards the player holds once a deck press has
// put a card over another, so a buried card is never forgotten.
class UI_HandStackBadge : public engine::Component {
public:
    engine::Ref<PlayerCardPack> pack;
    engine::Ref<engine::Object> badge;  // shown only while cards lie under the hand card
    engine::Ref<engine::TextLabel> countTextMesh;

    // The cards in hand: the one on top and those under it.
    int HeldCards() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Show(int held);

    int _lastKnownHeld = -1;
};

// The classes referred to above, complete for whoever adds or copies this component.
#include "cards/PlayerCardPack.h"
