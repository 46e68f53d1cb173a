/*
 * Answers the hints' questions about the running game and does their shared work on the clock, on
 * visibility and on text placement. Lookups go from the manager to its level elements and give
 * null as soon as a step is missing, so a hint can pass on the result of CampaignManager without
 * testing it first.
 */
#include "tutorials/TutorialSupport.h"

#include "flow/GameClockHolds.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Canvas.h"
#include "wordrow/IncompleteWord.h"

namespace tutorials {

bool InLevelScene() { return engine::World().ActiveSceneName() == kLevelScene; }

GameManager* CampaignManager() {
    GameManager* manager = GameManager::Instance().Get();
    return manager && !manager->IsDaily() && !manager->IsPractice() ? manager : nullptr;
}

IncompleteWord* FirstRow(GameManager* manager) {
    const GameElements* level = manager ? manager->AllGameElements() : nullptr;
    if (!level || level->incompleteWords.empty()) return nullptr;
    return level->incompleteWords.front().Get();
}

PlayerCardPack* LiveDeck(GameManager* manager) {
    const GameElements* level = manager ? manager->AllGameElements() : nullptr;
    return level ? level->playerCardPack.Get() : nullptr;
}

float CanvasScale(const engine::Object& o) {
    auto* canvas = o.FindInAncestors<engine::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void PlaceAbove(engine::Object& text, const engine::RectTransform& anchor, float above) {
    // The offset is turned from canvas units into pixels: 300 units at a scale factor of 2 put the
    // text 600 pixels above the anchor's centre.
    float y = anchor.WorldPosition().y + above * CanvasScale(text);
    // Only the height comes from the anchor; x is the middle of the screen wherever the slot lies.
    text.rect().SetWorldPosition({engine::World().ScreenSize().x / 2, y, 0});
}

// Through the holds, so a hint and the pause panel never undo each other.
void StopGameClock() { GameClockHolds::SetHeldByHint(true); }
void RestartGameClock() { GameClockHolds::SetHeldByHint(false); }

void SetShown(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

bool OtherPointingHandShown(const engine::Object* mine) {
    // A hand counts only while it and its parents are active, so a hint that has hidden its hand
    // does not hold back another one.
    for (engine::Object* hand : engine::World().FindAllWithTag(kPointingHandTag))
        if (hand != mine && hand->ActiveInHierarchy()) return true;
    return false;
}

}  // namespace tutorials
