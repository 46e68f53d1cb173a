#pragma once
#include "engine/Component.h"

struct GameElements;

// On the visible part of a hint line. The hint's rules put its rectangle a fixed distance
// above a word row, which on some levels is where the feedback texts appear (praise words
// and "Unknown Word!" stand a fixed distance below the progress bar). This moves the hint's
// pill, never its rectangle, by the least amount that leaves the feedback line free: just
// below it while that keeps clear of the first row, else just above it, under the bar.
class HintClearOfFeedback : public engine::Component {
public:
    float feedbackOffsetY = -300;  // where the rules put feedback texts under the bar
    float margin = 12;

    void Place();

protected:
    void OnStart() override { Place(); }
    void OnUpdate() override { Place(); }

private:
    float ClearOfFeedback(float ruleY, const GameElements& level) const;
};
