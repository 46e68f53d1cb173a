#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"

// An intro overlay about the level's target. The first level has a hint of its own, so the
// overlay is removed there; on later levels it shows and goes as its template is made.
class TargetIntroCanvas : public engine::Component {
public:
    engine::Ref<engine::Object> container;
    // Labels the template may fill with its own content; the rules write neither.
    engine::Ref<engine::TextLabel> targetScoreTextMesh;
    engine::Ref<engine::TextLabel> cardsAmountTextMesh;

protected:
    void OnStart() override;
};
