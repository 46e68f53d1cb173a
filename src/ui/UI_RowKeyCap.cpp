/*
 * Finds out each update which number key would play onto its row and puts it on the key cap,
 * touching label and cap only when that key changes.
 */
#include "ui/UI_RowKeyCap.h"

#include <string>

#include "engine/Engine.h"
#include "flow/GameManager.h"
#include "flow/LevelKeys.h"
#include "wordrow/IncompleteWord.h"

// 0 stands for no key. Without a manager or an IncompleteWord among the ancestors there is none
// either.
int UI_RowKeyCap::KeyToShow() const {
    if (!engine::World().keyboardFocus().IsKeyboardInUse()) return 0;
    const GameManager* manager = GameManager::Instance().Get();
    const auto* row = object().FindInAncestors<IncompleteWord>();
    // As the key itself: nothing while paused, under a hint's popup or once the level ended.
    if (!manager || !manager->IsInPlay() || !row || !engine::World().IsWithinReach(row->object())) return 0;
    return LevelKeys::RowKeyOf(*row);
}

void UI_RowKeyCap::OnUpdate() {
    const int key = KeyToShow();
    if (key == _shownKey) return;
    _shownKey = key;
    if (auto* label = keyTextMesh.Get()) label->text = key > 0 ? std::to_string(key) : std::string();
    if (auto* shown = cap.Get()) shown->SetActive(key > 0);
}
