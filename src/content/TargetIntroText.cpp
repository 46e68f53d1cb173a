#include "content/TargetIntroText.h"

#include <string>

#include "data/LevelData.h"
#include "flow/GameManager.h"

void TargetIntroText::OnStart() {
    auto manager = GameManager::Instance();
    if (!manager) return;
    const int words = manager->TotalWordsRequiredAmount();
    if (auto* label = targetLabel.Get()) label->text = "Find " + std::to_string(words) + (words == 1 ? " word" : " words");
    if (auto* label = cardsLabel.Get())
        if (const LevelData* level = manager->CurrentLevelData())
            label->text = "with " + std::to_string(level->cardPackSize) + " cards";
}
