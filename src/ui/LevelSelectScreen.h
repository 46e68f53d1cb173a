#pragma once
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

// The won campaign levels, a page at a time, each a button with its practice stars (the
// best win's); pressing one replays it for practice.
class LevelSelectScreen : public engine::Component {
public:
    static constexpr const char* kNoneWon = "Win a level to replay it here.";

    struct Slot {
        engine::Ref<engine::Object> button;
        engine::Ref<engine::TextLabel> label;
        std::array<engine::Ref<engine::Image>, 3> stars;
    };
    std::vector<Slot> slots;
    engine::Ref<engine::TextLabel> pageText;
    engine::Ref<engine::Object> previousButton;
    engine::Ref<engine::Object> nextButton;
    engine::Color starEarned{1, 0.8f, 0.2f, 1};
    engine::Color starMissing{0.6f, 0.6f, 0.65f, 0.5f};

    void ShowFrom();
    void ShowPage(int page);
    void PreviousPressed() { ShowPage(_page - 1); }
    void NextPressed() { ShowPage(_page + 1); }
    // Replays the level on the slot's button; false when there is none.
    bool LevelPressed(int slot);

    int Page() const { return _page; }
    int Pages() const;
    const std::vector<int>& Levels() const { return _levels; }
    // The stars shown for a level: its best practice win's, none before one.
    static int StarsOf(int level);

private:
    void ShowSlot(Slot& slot, int level);

    std::vector<int> _levels;
    int _page = 0;
};
