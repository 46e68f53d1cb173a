/*
 * Passes each action on to the one listener of the current world, and drops it when there is none.
 * TookAt first turns a slot object into a row and slot index, then goes through Took.
 */
#include "record/PlayerActions.h"

#include "cards/PlayerCardEmptySlot.h"
#include "engine/Engine.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "wordrow/IncompleteWord.h"

namespace {
struct ListenerSlot {
    PlayerActions::Listener* listener = nullptr;
};
// Each world's own: a replay listens to its own world's level only.
PlayerActions::Listener*& Slot() { return engine::WorldLocal<ListenerSlot>().listener; }
}  // namespace

// Keeps a bare pointer and owns nothing: a listener must be replaced, by null or another, before
// it is destroyed.
void PlayerActions::Listen(Listener* listener) { Slot() = listener; }
PlayerActions::Listener* PlayerActions::Current() { return Slot(); }

void PlayerActions::Took(Action::Kind kind, int row, int slot) {
    if (Listener* listener = Slot()) listener->Took(kind, row, slot);
}

void PlayerActions::TookAt(Action::Kind kind, const PlayerCardEmptySlot& slot) {
    if (!Slot()) return;
    const GameElements* level = GameManager::LiveElements();
    const IncompleteWord* row = slot.WordBelongsTo();
    // Stays -1 where the level, the row or the slot is not found; the action is still told.
    int rowIndex = -1, slotIndex = -1;
    if (level && row) {
        for (size_t i = 0; i < level->incompleteWords.size(); ++i)
            if (level->incompleteWords[i].Get() == row) rowIndex = static_cast<int>(i);
        const auto& slots = row->EmptyCardSlots();
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].Get() == &slot) slotIndex = static_cast<int>(i);
    }
    Took(kind, rowIndex, slotIndex);
}
