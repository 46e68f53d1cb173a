#include "ui/LevelSelectScreen.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "flow/LevelPractice.h"
#include "flow/PracticeStars.h"

void LevelSelectScreen::ShowFrom() {
    _levels = LevelPractice::WonLevels();
    ShowPage(0);
}

int LevelSelectScreen::Pages() const {
    const int perPage = std::max<int>(1, static_cast<int>(slots.size()));
    return std::max(1, (static_cast<int>(_levels.size()) + perPage - 1) / perPage);
}

int LevelSelectScreen::StarsOf(int level) {
    const std::optional<int> best = LevelPractice::BestCardsLeft(level);
    return best ? PracticeStars::Of(level, *best) : 0;
}

void LevelSelectScreen::ShowSlot(Slot& slot, int level) {
    if (auto* label = slot.label.Get()) label->text = std::to_string(level);
    const int stars = StarsOf(level);
    for (int i = 0; i < PracticeStars::kMost; ++i)
        if (auto* star = slot.stars[static_cast<size_t>(i)].Get()) star->color = i < stars ? starEarned : starMissing;
}

void LevelSelectScreen::ShowPage(int page) {
    _page = std::clamp(page, 0, Pages() - 1);
    const size_t first = static_cast<size_t>(_page) * slots.size();
    for (size_t i = 0; i < slots.size(); ++i) {
        const bool used = first + i < _levels.size();
        if (auto* button = slots[i].button.Get()) button->SetActive(used);
        if (used) ShowSlot(slots[i], _levels[first + i]);
    }
    if (auto* t = pageText.Get())
        t->text = _levels.empty() ? kNoneWon : "Page " + std::to_string(_page + 1) + " of " + std::to_string(Pages());
    if (auto* b = previousButton.Get()) b->SetActive(_page > 0);
    if (auto* b = nextButton.Get()) b->SetActive(_page + 1 < Pages());
}

bool LevelSelectScreen::LevelPressed(int slot) {
    const size_t index = static_cast<size_t>(_page) * slots.size() + static_cast<size_t>(slot);
    if (slot < 0 || index >= _levels.size()) return false;
    LevelPractice::PlayNext(_levels[index]);
    engine::World().LoadScene("Level");
    return true;
}
