/*
 * Writes the level's title once, at start: the daily word, or the prefix and number, with
 * "Practice: " in front of either in practice.
 */
#include "ui/UI_CurrentLevelDisplayer.h"

#include "flow/GameManager.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"

void UI_CurrentLevelDisplayer::OnStart() {
    auto manager = GameManager::Instance();
    auto* label = GetComponent<engine::TextLabel>();
    if (!manager || !label) return;
    label->text = manager->IsDaily() ? std::string(kDaily) : prefix + std::to_string(manager->CurrentLevelAsInt());
    if (manager->IsPractice()) label->text = "Practice: " + label->text;
}
