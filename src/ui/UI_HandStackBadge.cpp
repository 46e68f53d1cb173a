/*
 * Compares the held card count with the last one shown on each frame and rewrites the label and
 * badge only on a change; OnStart shows it unconditionally.
 */
#include "ui/UI_HandStackBadge.h"

#include <string>

#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"

int UI_HandStackBadge::HeldCards() const {
    const PlayerCardPack* deck = pack.Get();
    const PlayerCardEmptySlot* hand = deck ? deck->EmptySlot() : nullptr;
    if (!hand) return 0;
    return (hand->HasCard() ? 1 : 0) + hand->AdditionalCardsCount();
}

void UI_HandStackBadge::OnStart() { Show(HeldCards()); }

void UI_HandStackBadge::OnUpdate() {
    const int held = HeldCards();
    if (held != _lastKnownHeld) Show(held);
}

void UI_HandStackBadge::Show(int held) {
    _lastKnownHeld = held;
    if (engine::TextLabel* label = countTextMesh.Get()) label->text = std::to_string(held);
    // A single card needs no count, so the badge appears from two on.
    if (engine::Object* shown = badge.Get()) shown->SetActive(held > 1);
}
