#include "tutorials/Tutorial_Basics.h"

#include <algorithm>

#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "data/GameData.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Canvas.h"
#include "tutorials/TutorialSupport.h"
#include "wordrow/BlackoutHint.h"
#include "wordrow/IncompleteWord.h"

namespace {

int FilledSlots(const IncompleteWord& row) {
    int k = 0;
    for (const auto& slot : row.EmptyCardSlots())
        if (slot && slot->HasCard()) ++k;
    return k;
}

engine::RectTransform* SlotRect(const IncompleteWord& row, int index) {
    const auto& slots = row.EmptyCardSlots();
    // The range is tested before the element is read, so an index just past the last slot gives
    // null instead of a bad read.
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[static_cast<size_t>(index)]) return nullptr;
    return slots[static_cast<size_t>(index)]->RectTransCached();
}

// The hand steps aside while a row explains a blacked-out letter: it would sit on the
// refused card and on the line under the row (or, with many small rows, the next row's).
bool AnyBlackoutExplained(const GameManager& manager) {
    const GameElements* level = manager.AllGameElements();
    if (!level) return false;
    for (const auto& row : level->incompleteWords)
        if (const auto* hint = row ? row->GetComponent<BlackoutHint>() : nullptr; hint && hint->IsShowing()) return true;
    return false;
}

}  // namespace

void Tutorial_Basics::OnCreated() {
    tutorials::SetShown(movingHand.Get(), true);
    _handRectTrans = movingHand;
}

void Tutorial_Basics::OnUpdate() {
    GameManager* manager = tutorials::CampaignManager();
    if (!tutorials::InLevelScene() || !manager || manager->CurrentLevelAsInt() != kLevel) {
        Conceal();
        return;
    }
    IfStage2();
}

void Tutorial_Basics::IfStage2() {
    GameManager* manager = tutorials::CampaignManager();
    IncompleteWord* row = tutorials::FirstRow(manager);
    if (!row) return;
    Reveal();

    PlayerCardPack* deck = tutorials::LiveDeck(manager);
    PlayerCardEmptySlot* hand = deck ? deck->EmptySlot() : nullptr;
    // Another hint's hand (the deck's, after a blackout) points at what to do now; two
    // hands at once would give two answers.
    bool show = !engine::World().input().IsPointerHeld() && manager->state == GameManager::GameState::Playing &&
                hand && hand->HasCard() && !tutorials::OtherPointingHandShown(movingHand.Get()) &&
                !AnyBlackoutExplained(*manager);
    tutorials::SetShown(movingHand.Get(), show);

    // Filled slots are the letters of the row, so k is also the first slot without a card.
    int k = FilledSlots(*row);
    if (k >= row->MaxLength()) {
        CompleteTutorial();
        return;
    }
    if (show && _handRectTrans) {
        if (engine::RectTransform* slot = SlotRect(*row, k)) _handRectTrans->rect().SetWorldPosition(slot->WorldPosition());
    }
    if (engine::Object* text = textRectTrans.Get()) {
        engine::RectTransform* anchor = SlotRect(*row, std::min(1, row->MaxLength() - 1));
        if (anchor) tutorials::PlaceAbove(*text, *anchor, kTextAboveRow);
    }
}

// The template keeps the hint invisible until it has been placed once, so it never shows
// at its built-in spot for the frame before the level's first update.
void Tutorial_Basics::Reveal() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    tutorials::SetShown(textRectTrans.Get(), true);
}

// The hint outlives scene loads so that it is there on the next visit of its level; away
// from that level (the menu, a later level) none of it may show.
void Tutorial_Basics::Conceal() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 0;
    tutorials::SetShown(textRectTrans.Get(), false);
    tutorials::SetShown(movingHand.Get(), false);
}

void Tutorial_Basics::CompleteTutorial() {
    GameData::SetIsTutorialBasicsCompleted(true);
    engine::Destroy(&object());
}
