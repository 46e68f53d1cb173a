/*
 * Keeps the list of past days fetched by ShowFrom and shows one page of it at a time. ShowPage
 * matches button slots to days by page times button count plus slot, and DayPressed uses the same
 * sum to find the day behind a button. ShowFrom has to come first, since the list is empty until
 * then.
 */
#include "daily/DailyArchiveScreen.h"

#include <algorithm>
#include <string>

#include "daily/DailyArchive.h"
#include "daily/DailyRecords.h"
#include "engine/Engine.h"

void DailyArchiveScreen::ShowFrom(int32_t today) {
    _days = DailyArchive::Days(today);
    ShowPage(0);
}

int DailyArchiveScreen::Pages() const {
    const int slots = std::max<int>(1, static_cast<int>(dayButtons.size()));
    // Rounds up: 25 days on 10 buttons give 34 / 10 = 3 pages.
    return std::max(1, (static_cast<int>(_days.size()) + slots - 1) / slots);
}

void DailyArchiveScreen::ShowPage(int page) {
    // The newer and older buttons may ask for a page past either end; the clamp then shows the
    // nearest one.
    _page = std::clamp(page, 0, Pages() - 1);
    const DailyRecords records(engine::Saved());
    const size_t first = static_cast<size_t>(_page) * dayButtons.size();
    for (size_t slot = 0; slot < dayButtons.size(); ++slot) {
        const bool used = first + slot < _days.size();
        if (auto* button = dayButtons[slot].Get()) button->SetActive(used);
        if (auto* label = slot < dayLabels.size() ? dayLabels[slot].Get() : nullptr)
            label->text = used ? DailyArchive::Line(records, _days[first + slot]) : "";
    }
    if (auto* t = pageText.Get())
        t->text = _days.empty() ? kEmpty : "Page " + std::to_string(_page + 1) + " of " + std::to_string(Pages());
    if (auto* b = newerButton.Get()) b->SetActive(_page > 0);
    if (auto* b = olderButton.Get()) b->SetActive(_page + 1 < Pages());
}

bool DailyArchiveScreen::DayPressed(int slot) {
    const size_t index = static_cast<size_t>(_page) * dayButtons.size() + static_cast<size_t>(slot);
    if (slot < 0 || index >= _days.size()) return false;
    std::string fault;
    const std::optional<DailyPlaying> playing = DailyArchive::Practice(_days[index], &fault);
    if (!playing) {
        engine::Log().Error("the daily cannot be dealt: " + fault);
        return false;
    }
    // The level takes the deal as it is built, so the deal must be waiting before the scene loads.
    DailyPlay::PlayNext(*playing);
    engine::World().LoadScene("Level");
    return true;
}
