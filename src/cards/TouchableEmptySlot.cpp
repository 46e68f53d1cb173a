#include "cards/TouchableEmptySlot.h"

#include "cards/DraggableCard.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "platform/Engine.h"
#include "wordrow/IncompleteWord.h"

void TouchableEmptySlot::OnCreated() { _emptySlot = GetComponent<PlayerCardEmptySlot>(); }

void TouchableEmptySlot::OnPointerDown(const engine::PointerEvent&) { Tap(); }

void TouchableEmptySlot::Tap() {
    // Added while a level is being built, the component may not have been created yet.
    if (!_emptySlot) _emptySlot = GetComponent<PlayerCardEmptySlot>();
    PlayerCardEmptySlot* slot = _emptySlot.Get();
    const GameElements* level = GameManager::LiveElements();
    PlayerCardPack* pack = level ? level->playerCardPack.Get() : nullptr;
    if (!slot || !pack) return;
    IncompleteWord* row = slot->WordBelongsTo();
    if ((row && row->IsLockedForCollecting()) || pack->RemainingCardsAmount() < 0) return;
    PlayerCardEmptySlot* hand = pack->EmptySlot();
    PlayerCard* handCard = hand ? hand->CurrentCard() : nullptr;
    if (!handCard) return;
    if (auto* drag = handCard->GetComponent<DraggableCard>()) engine::Destroy(drag);
    hand->DetachCard();
    slot->AttachCard(handCard);
}
