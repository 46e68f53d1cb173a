#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"

// Fills the target intro's labels with the level's own numbers: the words it needs and the
// cards its deck shows.
class TargetIntroText : public engine::Component {
public:
    engine::Ref<engine::TextLabel> targetLabel;
    engine::Ref<engine::TextLabel> cardsLabel;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Fill();
};
