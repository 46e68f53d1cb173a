#include "flow/LevelKeys.h"

#include <algorithm>
#include <vector>

#include "cards/PlayerCardPack.h"
#include "cards/TouchableEmptySlot.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "wordrow/IncompleteWord.h"

namespace {

// Presses a button the way a tap on it would: only while a tap could reach it.
void PressIfWithinReach(engine::Object* o) {
    if (!o || !engine::World().IsWithinReach(*o)) return;
    if (auto* button = o->GetComponent<engine::Button>(); button && button->IsActiveAndEnabled()) button->Click();
}

bool InPlay() {
    GameManager* manager = GameManager::Instance().Get();
    return manager && manager->IsInPlay();
}

}  // namespace

void LevelKeys::OnUpdate() {
    if (!GameManager::LiveElements()) return;
    const engine::Input& input = engine::World().input();
    if (!InPlay()) {
        // Nothing to buy in an ended level either, but J still says so.
        if (input.WasKeyPressed(engine::Key::J)) BuyJoker();
        if (input.WasKeyPressed(engine::Key::U)) Undo();
        return;
    }
    for (int n = 1; n <= kRowKeys; ++n)
        if (input.WasKeyPressed(engine::DigitKey(n))) PlaceOnRow(n - 1);
    if (input.WasKeyPressed(engine::Key::D)) DrawFromDeck();
    if (input.WasKeyPressed(engine::Key::J)) BuyJoker();
    if (input.WasKeyPressed(engine::Key::U)) Undo();
}

std::vector<IncompleteWord*> LevelKeys::RowsFromTop() {
    std::vector<IncompleteWord*> rows;
    GameElements* level = GameManager::LiveElements();
    if (!level) return rows;
    for (const auto& row : level->incompleteWords)
        if (row) rows.push_back(row.Get());
    std::stable_sort(rows.begin(), rows.end(), [](IncompleteWord* a, IncompleteWord* b) {
        return a->rect().WorldPosition().y > b->rect().WorldPosition().y;
    });
    return rows;
}

int LevelKeys::RowKeyOf(const IncompleteWord& row) {
    const std::vector<IncompleteWord*> rows = RowsFromTop();
    const auto at = std::find(rows.begin(), rows.end(), &row);
    const int key = at == rows.end() ? 0 : static_cast<int>(at - rows.begin()) + 1;
    return key <= kRowKeys ? key : 0;
}

void LevelKeys::PlaceOnRow(int fromTop) {
    const std::vector<IncompleteWord*> rows = RowsFromTop();
    if (fromTop < static_cast<int>(rows.size())) PlaceOn(*rows[static_cast<size_t>(fromTop)]);
}

void LevelKeys::PlaceOn(IncompleteWord& row) {
    if (!InPlay()) return;
    // The row's open slot is the one that takes taps.
    for (auto* tap : row.object().FindAllInDescendants<TouchableEmptySlot>())
        if (tap->IsActiveAndEnabled() && engine::World().IsWithinReach(tap->object())) {
            tap->Tap();
            return;
        }
}

void LevelKeys::DrawFromDeck() {
    PlayerCardPack* pack = GameManager::LiveElements()->playerCardPack.Get();
    if (pack) PressIfWithinReach(pack->packPoint.Get());
}

// With no joker on offer, says why, as long as the deck itself is within reach (no pause, no
// popup and no game-over screen over it). After a win the banner over the deck says already
// that the level is over.
void LevelKeys::BuyJoker() {
    PlayerCardPack* pack = GameManager::LiveElements()->playerCardPack.Get();
    if (!pack) return;
    engine::Object* button = pack->jokerBuyButton.Get();
    if (button && button->ActiveInHierarchy()) {
        PressIfWithinReach(button);
        return;
    }
    if (GameManager::Instance()->state == GameManager::GameState::Finished) return;
    engine::Object* deck = pack->packPoint.Get();
    if (deck && engine::World().IsWithinReach(*deck)) pack->ExplainNoJoker();
}

// As the joker's key: the button when it is offered, else a note of why there is no undo.
void LevelKeys::Undo() {
    PlayerCardPack* pack = GameManager::LiveElements()->playerCardPack.Get();
    if (!pack) return;
    engine::Object* button = pack->undoButton.Get();
    if (button && button->ActiveInHierarchy()) {
        PressIfWithinReach(button);
        return;
    }
    if (GameManager::Instance()->state == GameManager::GameState::Finished) return;
    engine::Object* deck = pack->packPoint.Get();
    if (deck && engine::World().IsWithinReach(*deck)) pack->ExplainNoUndo();
}
