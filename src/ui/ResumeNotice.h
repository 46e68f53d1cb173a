#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}

// A line the player reads at the start of a level that could not be resumed; it goes after
// a few seconds of real time, or with the level.
class ResumeNotice : public engine::Component {
public:
    static constexpr float kShownSeconds = 6;

    engine::Ref<engine::Object> strip;

protected:
    void OnUpdate() override;

private:
    float _shownFor = 0;
};
