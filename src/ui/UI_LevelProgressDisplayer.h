#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Slider.h"

// The level's progress bar: words collected against the level's target, easing towards the
// new fraction, held still while a flying text is on its way to the handle.
class UI_LevelProgressDisplayer : public engine::Component {
public:
    engine::Ref<engine::Object> handlePoint;  // where flying texts land
    engine::Ref<engine::Slider> progressSlider;
    bool isSliderLocked = false;

    int32_t TotalWordsTarget() const { return _totalWordsTarget; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    int32_t _totalWordsTarget = 0;
};
