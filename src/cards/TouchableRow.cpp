#include "cards/TouchableRow.h"

#include "cards/PlayerCardEmptySlot.h"
#include "cards/TouchableEmptySlot.h"
#include "wordrow/IncompleteWord.h"

// A tap on the open slot itself reaches its own tap target first; every other tap on the
// row comes up to here and is handed on to that slot, which keeps all the tap's rules.
void TouchableRow::OnTapped(const engine::PointerEvent&) {
    auto* row = GetComponent<IncompleteWord>();
    if (!row) return;
    for (const auto& slotRef : row->EmptyCardSlots())
        if (PlayerCardEmptySlot* slot = slotRef.Get())
            if (auto* tap = slot->GetComponent<TouchableEmptySlot>(); tap && tap->IsActiveAndEnabled()) {
                tap->Tap();
                return;
            }
}
