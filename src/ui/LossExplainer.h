#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "record/LevelRecord.h"
#include "record/LossSearch.h"

// The game-over screen's answer to "What would have won?": searches the lost game for one
// changed decision that wins (LossSearch) a few milliseconds of each frame, says what it
// found, and plays both lines from that card on, card by card, on two small boards.
class LossExplainer : public engine::Component {
public:
    static constexpr const char* kQuestion = "What would have won?";
    static constexpr const char* kSearching = "Looking for one change that wins...";
    static constexpr const char* kNoneFound = "no single change would have won";
    static constexpr const char* kPlayedHeading = "As played";
    static constexpr const char* kWinningHeading = "With the change";
    // The search's share of a frame, so the screen keeps its pace.
    static constexpr double kSliceSeconds = 0.006;
    static constexpr float kStepSeconds = 1.0f;  // each card of the quick replay

    // Builds the level scene in a search world; the set-up wires it.
    std::function<void()> levelScene;
    int64_t mostFrames = LossSearch::kMostFrames;  // the search's bound
    engine::Ref<engine::TextLabel> answerLabel;
    engine::Ref<engine::TextLabel> playedBoard, winningBoard;
    engine::Ref<engine::TextLabel> playedCaption, winningCaption;
    engine::Ref<engine::Object> boards;  // shown once a change is found

    void Begin(const LevelRecord& record);
    void BeginWithout(const std::string& why);
    bool Searching() const;

    // How a place reads: "row 2" (counted from the top) or "under the deck".
    static std::string Place(int row);
    // The rows of a board as lines of capitals, a dot for each empty slot.
    static std::string Board(const LineStep& step);
    static std::string Caption(const LineStep& step);

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void ShowAnswer();
    void ShowStep();

    std::shared_ptr<LossSearch> _search;  // shared: a component stays copyable
    bool _answered = false;
    size_t _step = 0;
    float _sinceStep = 0;
};
