/*
 * Keeps a line of text above the first word row while its level is played. Each update first tests
 * whether the hint is over, then whether it must be hidden, and only then places the text.
 */
#include "tutorials/Tutorial_Target.h"

#include "cards/PlayerCardEmptySlot.h"
#include "data/GameData.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "tutorials/TutorialSupport.h"
#include "wordrow/IncompleteWord.h"

void Tutorial_Target::OnUpdate() {
    GameManager* manager = tutorials::CampaignManager();
    // Without a campaign manager the level counts as 0, which hides the text below and never
    // completes the hint.
    int level = manager ? manager->CurrentLevelAsInt() : 0;
    // Done for good once its level is won, or at once on any later level.
    if (manager && (level > kLevel || (level == kLevel && manager->state == GameManager::GameState::Finished))) {
        ContinuePressed();
        return;
    }
    engine::Object* text = textRectTransform.Get();
    if (!manager || level < kLevel) {
        tutorials::SetShown(text, false);
        return;
    }
    IncompleteWord* row = tutorials::FirstRow(manager);
    // A row or slot that is not there yet leaves the text as it was; the next update tries again.
    if (!text || !row || row->EmptyCardSlots().empty() || !row->EmptyCardSlots().front()) return;
    engine::RectTransform* slot = row->EmptyCardSlots().front()->RectTransCached();
    if (!slot) return;
    text->SetActive(true);
    // Placed anew on each update, so the line follows the slot when the layout or the screen size
    // changes.
    tutorials::PlaceAbove(*text, *slot, kTextAboveRow);
}

void Tutorial_Target::ContinuePressed() {
    tutorials::RestartGameClock();
    GameData::SetIsTutorialTargetCompleted(true);
    engine::Destroy(&object());
}
