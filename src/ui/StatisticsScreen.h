#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"

// Shows the saved statistics (PlayerStatistics), read when the screen starts.
class StatisticsScreen : public engine::Component {
public:
    // What the longest-word line shows before the first word is collected.
    static constexpr const char* kNoWordYet = "-";

    engine::Ref<engine::TextLabel> levelsWonText;
    engine::Ref<engine::TextLabel> levelsLostText;
    engine::Ref<engine::TextLabel> winStreakText;
    engine::Ref<engine::TextLabel> bestStreakText;
    engine::Ref<engine::TextLabel> wordsCollectedText;
    engine::Ref<engine::TextLabel> longestWordText;
    engine::Ref<engine::TextLabel> bestLevelScoreText;
    engine::Ref<engine::TextLabel> coinsEarnedText;

    void OnStart() override;
    // Fills every value line from the saved statistics.
    void ShowStatistics();
};
