#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "flow/LevelPractice.h"

// How a level replayed for practice went: won or lost, its cards left and stars, and the
// level's best; again, or back to the menu.
class PracticeResultScreen : public engine::Component {
public:
    static constexpr const char* kNewBest = "New best!";

    engine::Ref<engine::TextLabel> titleText;
    engine::Ref<engine::TextLabel> outcomeText;
    engine::Ref<engine::TextLabel> detailText;
    engine::Ref<engine::TextLabel> bestText;
    std::array<engine::Ref<engine::Image>, 3> stars;
    engine::Color starEarned{1, 0.8f, 0.2f, 1};
    engine::Color starMissing{0.6f, 0.6f, 0.65f, 0.5f};

    void Show(const LevelPractice::Result& result);
    void AgainPressed();
    void MenuPressed();

    static std::string CardsLeft(int cards);

protected:
    void OnStart() override;

private:
    int _level = 0;
    bool _shown = false;
};
