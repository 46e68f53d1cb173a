#pragma once
#include <limits>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine
class PlayerCardEmptySlot;

// Lets the player drag the hand card onto the next free slot of a row. A translucent
// copy of the card (the ghost) shows where the card would land; on release the card
// attaches to the nearest target within reach or goes back to its home slot.
class DraggableCard : public engine::Component, public engine::DragReceiver {
public:
    static constexpr const char* kGhostName = "GhostCard";
    static constexpr float kGhostAlpha = 0.4f;

    DraggableCard() = default;

    void Initialize();
    void OnDrag(const engine::PointerEvent& eventData);
    // The drag's two moves of the rules, as the finger makes them: the card taken off its
    // slot (on the first drag event), and let go onto a slot, or home when that is none or
    // takes no card now.
    void PickUp();
    void LetGoOnto(PlayerCardEmptySlot* target);

    bool IsDragging() const { return _isDragging; }
    float AttachRange() const { return _attachRange; }
    PlayerCardEmptySlot* ClosestSlot() const;
    float ClosestDistance() const { return _closestDist; }
    const std::vector<engine::Ref<PlayerCardEmptySlot>>& PossibleSlots() const { return _possibleSlots; }
    engine::Object* CardGhost() const;
    PlayerCardEmptySlot* InitialEmptySlot() const;

    // Engine drag events.
    void OnDragged(const engine::PointerEvent& e) override { OnDrag(e); }
    // The level stopped taking input under the drag (a hint stopped the clock): back home.
    void OnDragCancelled() override;
    // A second press while the card is held drops it first, as a release there would.
    void OnDragInterrupted(const engine::PointerEvent& e) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    static engine::Canvas* LevelCanvas();
    void InitializeCardGhost();
    void PutGhostCardAtNearestEmptySlot();
    void OnDragReleased();
    void ReturnToInitialSlot();
    void TuckGhostUnderCard();
    void CollectPossibleSlots();

    engine::Ref<engine::Object> _rectTransform;
    engine::Ref<PlayerCardEmptySlot> _initialEmptySlot;
    bool _isDragging = false;
    std::vector<engine::Ref<PlayerCardEmptySlot>> _possibleSlots;
    engine::Ref<engine::Object> _cardGhost;
    float _attachRange = 200.0f;  // world units
    engine::Ref<PlayerCardEmptySlot> _closestSlot;
    float _closestDist = std::numeric_limits<float>::max();
};

// The classes referred to above, complete for whoever adds or copies this component.
#include "cards/PlayerCardEmptySlot.h"
