/*
 * Switches a deck face between its normal picture and an empty slot, hiding the count, by polling
 * the pack above it each frame and redrawing only on a change.
 */
#include "content/EmptyDeckLook.h"

#include "cards/PlayerCardPack.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

void EmptyDeckLook::OnStart() {
    if (auto* face = GetComponent<engine::Image>()) {
        _fullSprite = face->sprite;
        _fullColor = face->color;
    }
}

void EmptyDeckLook::OnUpdate() {
    const auto* pack = object().FindInAncestors<PlayerCardPack>();
    // Only a negative amount counts as empty: at 0 the normal face stays, as it does with no pack
    // above.
    const bool empty = pack && pack->RemainingCardsAmount() < 0;
    if (empty != _shownEmpty) Show(empty);
}

void EmptyDeckLook::Show(bool empty) {
    _shownEmpty = empty;
    if (auto* face = GetComponent<engine::Image>()) {
        face->sprite = empty ? emptySprite : _fullSprite;
        face->color = empty ? emptyColor : _fullColor;
    }
    if (auto* count = object().FindInDescendants<engine::TextLabel>(true)) count->SetEnabled(!empty);
}
