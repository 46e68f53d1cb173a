#include "ui/UI_LevelProgressDisplayer.h"

#include "flow/GameManager.h"
#include "platform/Engine.h"
#include "platform/ui/Slider.h"
#include "wordrow/IncompleteWord.h"

namespace {

int32_t CollectedWords(const GameElements& elements) {
    int32_t collected = 0;
    for (const auto& row : elements.incompleteWords)
        if (row) collected += row->CollectedWordsCount();
    return collected;
}

const GameElements* LiveLevel() {
    auto manager = GameManager::Instance();
    return manager ? manager->AllGameElements() : nullptr;
}

}  // namespace

void UI_LevelProgressDisplayer::OnStart() {
    _totalWordsTarget = 0;
    if (const GameElements* elements = LiveLevel())
        for (const auto& row : elements->incompleteWords)
            if (row) _totalWordsTarget += row->TargetWordCount();
}

void UI_LevelProgressDisplayer::OnUpdate() {
    if (isSliderLocked) return;
    engine::Slider* slider = progressSlider.Get();
    const GameElements* elements = LiveLevel();
    if (!slider || !elements) return;
    // A level without a target counts as full rather than dividing by zero.
    const float goal = _totalWordsTarget > 0
                           ? static_cast<float>(CollectedWords(*elements)) / static_cast<float>(_totalWordsTarget)
                           : 1.0f;
    const float t = engine::Clamp01(engine::Time().deltaTime * 8.0f);
    slider->SetValue(slider->Value() + (goal - slider->Value()) * t);
}
