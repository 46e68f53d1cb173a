#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

// One line of the leaderboard as the screen's template built it: a band, the rank, the
// name, how the game ended, and a tag saying that the player is simulated.
struct BoardRow {
    engine::Ref<engine::Object> row;
    engine::Ref<engine::CanvasGroup> fade;  // the whole line's alpha, near the window's edges
    engine::Ref<engine::TextLabel> rank;
    engine::Ref<engine::TextLabel> name;
    engine::Ref<engine::TextLabel> detail;
    engine::Ref<engine::Object> simulatedTag;

    void Fill(int rankNumber, const std::string& nameText, const std::string& detailText, bool simulated) const;
    void Place(float y, float alpha) const;
    void Hide() const;
};
