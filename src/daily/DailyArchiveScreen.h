#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"

// The archive of past dailies, a page of days at a time (newest first), each a button that
// deals its day as practice, with newer and older pages.
class DailyArchiveScreen : public engine::Component {
public:
    static constexpr const char* kEmpty = "No past dailies yet: the archive starts tomorrow.";

    std::vector<engine::Ref<engine::Object>> dayButtons;
    std::vector<engine::Ref<engine::TextLabel>> dayLabels;
    engine::Ref<engine::TextLabel> pageText;
    engine::Ref<engine::Object> newerButton;
    engine::Ref<engine::Object> olderButton;

    void ShowFrom(int32_t today);
    void ShowPage(int page);
    void NewerPressed() { ShowPage(_page - 1); }
    void OlderPressed() { ShowPage(_page + 1); }
    // Deals the day on the button's line as practice; false when there is none.
    bool DayPressed(int slot);

    int Page() const { return _page; }
    int Pages() const;
    const std::vector<int32_t>& Days() const { return _days; }

private:
    std::vector<int32_t> _days;
    int _page = 0;
};
