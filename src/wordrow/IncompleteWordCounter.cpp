/*
 * Polls the bound row every frame and shows its progress twice: the label jumps to the new numbers
 * when they change, while the ring closes part of its remaining gap each frame. Updates do nothing
 * while no row is bound.
 */
#include "wordrow/IncompleteWordCounter.h"

#include <string>

#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "wordrow/IncompleteWord.h"

IncompleteWord* IncompleteWordCounter::AssociatedWord() const { return _associatedWord.Get(); }

void IncompleteWordCounter::Initialize(IncompleteWord* associatedWord, engine::Color progressColor) {
    _associatedWord = associatedWord;
    if (engine::Image* image = progressImage.Get()) image->color = progressColor;
}

void IncompleteWordCounter::OnUpdate() {
    IncompleteWord* row = _associatedWord.Get();
    if (!row) return;
    const int count = row->CollectedWordsCount();
    const int target = row->TargetWordCount();
    ShowCount(count, target);
    engine::Image* image = progressImage.Get();
    if (!image) return;
    // A target of 0 would divide by zero; such a row counts as complete.
    const float goal = target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1.0f;
    // At rate 8 a 0.025 s frame gives a step of 0.2, so a ring at 0.5 heading for 1.0 moves to
    // 0.6. The clamp keeps frames longer than 0.125 s from overshooting.
    const float step = engine::Clamp01(kFillRate * engine::Time().deltaTime);
    image->fillAmount += (goal - image->fillAmount) * step;
}

void IncompleteWordCounter::ShowCount(int count, int target) {
    engine::TextLabel* label = textMesh.Get();
    if (!label || (count == _shownCount && target == _shownTarget)) return;
    label->text = std::to_string(count) + "/" + std::to_string(target);
    _shownCount = count;
    _shownTarget = target;
}
