#include "cards/DraggableCard.h"

#include "cards/CardTravel.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "effects/EnableRotateEffect.h"
#include "effects/ExtensionMethods.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "record/PlayerActions.h"
#include "wordrow/IncompleteWord.h"

PlayerCardEmptySlot* DraggableCard::ClosestSlot() const { return _closestSlot.Get(); }
engine::Object* DraggableCard::CardGhost() const { return _cardGhost.Get(); }
PlayerCardEmptySlot* DraggableCard::InitialEmptySlot() const { return _initialEmptySlot.Get(); }

void DraggableCard::Initialize() {
    _rectTransform = &object();
    engine::Object* parent = object().Parent();
    _initialEmptySlot = parent ? parent->GetComponent<PlayerCardEmptySlot>() : nullptr;
    InitializeCardGhost();
}

void DraggableCard::InitializeCardGhost() {
    engine::Object& card = object();
    // Copied as a root first: a copy made straight under its own original would copy itself.
    engine::Object* ghost = engine::World().Copy(card, nullptr);
    ghost->SetParent(&card, false);
    ghost->rect().localScale = {1, 1, 1};
    ghost->rect().localEulerAngles = {0, 0, 0};
    ghost->name = kGhostName;
    ghost->SetAsFirstSibling();
    // The copy keeps the looks and none of the logic.
    if (auto* drag = ghost->GetComponent<DraggableCard>()) engine::Destroy(drag);
    if (auto* playerCard = ghost->GetComponent<PlayerCard>()) engine::Destroy(playerCard);
    if (auto* spin = ghost->GetComponent<EnableRotateEffect>()) engine::Destroy(spin);
    CardTravel::Stop(*ghost);
    for (auto* image : ghost->FindAllInDescendants<engine::Image>()) image->color.a = kGhostAlpha;
    // It only shows where the card would land; presses go through it.
    for (auto* graphic : ghost->FindAllInDescendants<engine::Graphic>(true)) graphic->raycastTarget = false;
    _cardGhost = ghost;
}

void DraggableCard::OnStart() {
    if (engine::Object* ghost = _cardGhost.Get()) ExtensionMethods::Center(ghost->rect());
}

void DraggableCard::OnDestroyed() {
    // Whichever way the card stops being draggable, its ghost has no more use.
    if (engine::Object* ghost = _cardGhost.Get()) engine::Destroy(ghost);
}

void DraggableCard::CollectPossibleSlots() {
    _possibleSlots.clear();
    const GameElements* level = GameManager::LiveElements();
    if (!level) return;
    for (const auto& rowRef : level->incompleteWords) {
        IncompleteWord* row = rowRef.Get();
        if (!row || row->HasReachedTarget()) continue;
        for (auto* slot : row->object().FindAllInDescendants<PlayerCardEmptySlot>()) {
            if (slot->IsOpenToReceiveCard()) {
                _possibleSlots.emplace_back(slot);
                break;
            }
        }
    }
}

engine::Canvas* DraggableCard::LevelCanvas() {
    const GameElements* level = GameManager::LiveElements();
    return level ? level->gameCanvas.Get() : nullptr;
}

void DraggableCard::PickUp() {
    if (_isDragging) return;
    PlayerActions::Took(Action::Kind::Pick);
    // In the finger the card is where the rules put it, not still on its way.
    CardTravel::Stop(object());
    if (PlayerCardEmptySlot* home = _initialEmptySlot.Get()) home->DetachCard();
    if (engine::Canvas* canvas = LevelCanvas()) object().SetParent(&canvas->object(), true);
    CollectPossibleSlots();
    _isDragging = true;
}

void DraggableCard::OnDrag(const engine::PointerEvent& eventData) {
    PickUp();
    engine::Canvas* canvas = LevelCanvas();
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    rect().anchoredPosition += eventData.delta / scale;
}

void DraggableCard::OnUpdate() {
    if (!_isDragging) return;
    // Drawn over everything the level shows, also what appeared there since the drag began.
    object().SetAsLastSibling();
    PutGhostCardAtNearestEmptySlot();
    if (_isDragging && engine::World().input().WasPointerReleasedThisFrame()) OnDragReleased();
}

void DraggableCard::OnDragInterrupted(const engine::PointerEvent&) {
    if (!_isDragging) return;
    PutGhostCardAtNearestEmptySlot();
    OnDragReleased();
}

void DraggableCard::PutGhostCardAtNearestEmptySlot() {
    _closestSlot = nullptr;
    _closestDist = std::numeric_limits<float>::max();
    const engine::Vec2 cardPos = rect().WorldPosition().xy();
    for (const auto& slotRef : _possibleSlots) {
        PlayerCardEmptySlot* slot = slotRef.Get();
        engine::RectTransform* slotRect = slot ? slot->RectTransCached() : nullptr;
        // Targets are gathered when the drag starts; one filled since then catches nothing.
        if (!slotRect || !slot->IsOpenToReceiveCard()) continue;
        const float d = (slotRect->WorldPosition().xy() - cardPos).Length();
        if (d < _closestDist) {
            _closestSlot = slot;
            _closestDist = d;
        }
    }
    engine::Object* ghost = _cardGhost.Get();
    if (!ghost) return;
    PlayerCardEmptySlot* closest = _closestSlot.Get();
    if (closest && _closestDist < _attachRange)
        ghost->rect().SetWorldPosition(closest->RectTransCached()->WorldPosition());
    else
        ghost->rect().SetWorldPosition(rect().WorldPosition());
}

void DraggableCard::OnDragCancelled() {
    if (_isDragging) ReturnToInitialSlot();
}

// Home to the hand slot, gliding from wherever the finger left it.
void DraggableCard::ReturnToInitialSlot() {
    PlayerActions::Took(Action::Kind::Home);
    const engine::Vec2 droppedAt = object().rect().WorldPosition().xy();
    _isDragging = false;
    if (PlayerCardEmptySlot* home = _initialEmptySlot.Get()) home->AttachCard(GetComponent<PlayerCard>());
    TuckGhostUnderCard();
    CardTravel::Start(object(), droppedAt, CardTravel::Move::BackToHand);
}

void DraggableCard::OnDragReleased() {
    PlayerCardEmptySlot* closest = _closestSlot.Get();
    LetGoOnto(_closestDist > _attachRange ? nullptr : closest);
}

void DraggableCard::LetGoOnto(PlayerCardEmptySlot* target) {
    if (!_isDragging) return;
    if (!target || !target->IsOpenToReceiveCard()) {
        ReturnToInitialSlot();
        return;
    }
    PlayerActions::TookAt(Action::Kind::Drop, *target);
    PlayerCard* card = GetComponent<PlayerCard>();
    const GameElements* level = GameManager::LiveElements();
    engine::Ref<PlayerCardPack> pack = level ? level->playerCardPack.Get() : nullptr;
    if (pack && card) pack->PlacementStarts(*target, *card);
    PlayerCardEmptySlot* home = _initialEmptySlot.Get();
    engine::Object& cardObject = object();
    const engine::Vec2 droppedAt = cardObject.rect().WorldPosition().xy();
    cardObject.SetParent(&target->RectTransCached()->object(), true);
    ExtensionMethods::Center(cardObject.rect());
    // Started before the rules run, so a card they black out hands its glide on.
    CardTravel::Start(cardObject, droppedAt, CardTravel::Move::DropToSlot);
    // Placing runs the row's rules, which may remove the card or hand it back. The card has
    // left the finger by then: their refill must see it played, or the deck's last card
    // would leave the level with nothing to play and nothing to end it.
    _isDragging = false;
    engine::Ref<engine::Object> ghost = _cardGhost;
    engine::Ref<PlayerCard> placed = card;
    target->AttachCard(card);
    if (pack) pack->PlacementEnded();
    if (placed && home && home->CurrentCard() == placed.Get()) {
        // Given back to the hand (a joker no word continues): it stays draggable.
        TuckGhostUnderCard();
        return;
    }
    if (ghost) engine::Destroy(ghost.Get());
    engine::Destroy(this);
}

void DraggableCard::TuckGhostUnderCard() {
    if (engine::Object* ghost = _cardGhost.Get()) {
        ghost->SetParent(&object(), true);
        ExtensionMethods::Center(ghost->rect());
    }
}
