/*
 * Eases the slider towards the collected words divided by the target. The target is read once in
 * OnStart, the collected count on each unlocked frame.
 */
#include "ui/UI_LevelProgressDisplayer.h"

#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Slider.h"

void UI_LevelProgressDisplayer::OnStart() {
    const GameElements* elements = GameManager::LiveElements();
    _totalWordsTarget = elements ? elements->TargetWordsCount() : 0;
}

void UI_LevelProgressDisplayer::OnUpdate() {
    if (isSliderLocked) return;
    engine::Slider* slider = progressSlider.Get();
    const GameElements* elements = GameManager::LiveElements();
    if (!slider || !elements) return;
    // A level without a target counts as full rather than dividing by zero.
    const float goal = _totalWordsTarget > 0
                           ? static_cast<float>(elements->CollectedWordsCount()) / static_cast<float>(_totalWordsTarget)
                           : 1.0f;
    // A frame of 1/40 s closes a fifth of the gap, and one of 1/8 s or longer closes it whole.
    const float t = engine::Clamp01(engine::Time().deltaTime * 8.0f);
    slider->SetValue(engine::Lerp(slider->Value(), goal, t));
}
