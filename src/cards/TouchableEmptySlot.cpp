#include "cards/TouchableEmptySlot.h"

#include "cards/CardTravel.h"
#include "cards/DraggableCard.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "record/PlayerActions.h"
#include "wordrow/IncompleteWord.h"

void TouchableEmptySlot::OnCreated() { _emptySlot = GetComponent<PlayerCardEmptySlot>(); }

void TouchableEmptySlot::OnTapped(const engine::PointerEvent&) { Tap(); }

void TouchableEmptySlot::Tap() {
    // Added while a level is being built, the component may not have been created yet.
    if (!_emptySlot) _emptySlot = GetComponent<PlayerCardEmptySlot>();
    PlayerCardEmptySlot* slot = _emptySlot.Get();
    const GameElements* level = GameManager::LiveElements();
    PlayerCardPack* pack = level ? level->playerCardPack.Get() : nullptr;
    if (!slot || !pack) return;
    IncompleteWord* row = slot->WordBelongsTo();
    if ((row && row->IsLockedForCollecting()) || pack->RemainingCardsAmount() < 0) return;
    // A tap while the last card is still gliding onto this row is the same touch again
    // (a double tap): the player has not seen the next card yet, so it must not be played.
    if (row && CardTravel::AnyArrivingUnder(row->object())) return;
    PlayerCardEmptySlot* hand = pack->EmptySlot();
    PlayerCard* handCard = hand ? hand->CurrentCard() : nullptr;
    if (!handCard) return;
    PlayerActions::TookAt(Action::Kind::Tap, *slot);
    pack->PlacementStarts(*slot, *handCard);
    if (auto* drag = handCard->GetComponent<DraggableCard>()) engine::Destroy(drag);
    hand->DetachCard();
    SendCardHere(*handCard);
    pack->PlacementEnded();
}

void TouchableEmptySlot::SendCardHere(PlayerCard& card) {
    PlayerCardEmptySlot* slot = _emptySlot.Get();
    engine::Object& cardObject = card.object();
    const engine::Vec2 from = CardTravel::DrawnPosition(cardObject);
    // Started before the rules run, so a card they black out hands its glide on; started
    // again once the card sits on the slot, so its first frame is drawn from the hand.
    CardTravel::Start(cardObject, from, CardTravel::Move::HandToSlot);
    slot->AttachCard(&card);
    if (!cardObject.IsDestroyed() && slot->CurrentCard() == &card)
        CardTravel::Start(cardObject, from, CardTravel::Move::HandToSlot);
}
