/*
 * Tells whether the live level is waiting for a move by looking at where the cards are now. Now
 * needs a level in the Playing state, then a hand card lying undragged on its slot, then still
 * cards in the rows, and last a place for the hand card to go. Nothing is kept between calls, so
 * an answer holds only for the moment it is asked.
 */
#include "record/TableAtRest.h"

#include <cmath>

#include "cards/DraggableCard.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "engine/RectTransform.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "wordrow/IncompleteWord.h"

namespace {
constexpr float kAtRest = 1.0f;  // canvas units from where the slot puts the card

// On its slot where the slot puts it (the top of a stack sits a little to the left).
bool OnSlot(const PlayerCard& card, const PlayerCardEmptySlot& slot) {
    const engine::RectTransform* home = slot.RectTransCached();
    const engine::Vec2 p = card.object().rect().anchoredPosition;
    const float stacked = PlayerCardEmptySlot::StackOffsetFor(slot.AdditionalCardsCount());
    // Either resting place counts: with an offset of -12, an x of 0.4 or -11.5 passes, while -6 is
    // still on its way.
    const bool atX = std::fabs(p.x) <= kAtRest || std::fabs(p.x - stacked) <= kAtRest;
    return home && card.object().Parent() == &home->object() && atX && std::fabs(p.y) <= kAtRest;
}

bool RowCardsAtRest(const GameElements& level) {
    for (const auto& row : level.incompleteWords) {
        if (!row) continue;
        for (const auto& slot : row->EmptyCardSlots()) {
            const PlayerCard* card = slot ? slot->CurrentCard() : nullptr;
            if (card && !OnSlot(*card, *slot)) return false;
        }
    }
    return true;
}

// A drawable deck is enough; failing that, one row must be both short of its target and not locked
// for collecting.
bool SomewhereToGo(const GameElements& level, const PlayerCardPack& pack) {
    if (pack.CanDrawFromDeck()) return true;
    for (const auto& row : level.incompleteWords)
        if (row && !row->HasReachedTarget() && !row->IsLockedForCollecting()) return true;
    return false;
}
}  // namespace

PlayerCard* TableAtRest::HandCard() {
    const GameElements* level = GameManager::LiveElements();
    const PlayerCardPack* pack = level ? level->playerCardPack.Get() : nullptr;
    const PlayerCardEmptySlot* hand = pack ? pack->EmptySlot() : nullptr;
    return hand ? hand->CurrentCard() : nullptr;
}

bool TableAtRest::Now() {
    const GameManager* manager = GameManager::Instance().Get();
    const GameElements* level = GameManager::LiveElements();
    const PlayerCardPack* pack = level ? level->playerCardPack.Get() : nullptr;
    if (!manager || !pack || manager->state != GameManager::GameState::Playing) return false;
    const PlayerCard* card = HandCard();
    const auto* drag = card ? card->GetComponent<DraggableCard>() : nullptr;
    // HandCard gave a card, so the pack has a slot and EmptySlot can be dereferenced here.
    if (!drag || drag->IsDragging() || !OnSlot(*card, *pack->EmptySlot())) return false;
    return RowCardsAtRest(*level) && SomewhereToGo(*level, *pack);
}
