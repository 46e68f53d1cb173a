#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}

// The second-level hint: a line above the first row about the level's target, shown while
// level 2 is played and ended for good when it is won (or at once on any later level).
class Tutorial_Target : public engine::Component {
public:
    engine::Ref<engine::Object> textRectTransform;

    static constexpr int kLevel = 2;
    static constexpr float kTextAboveRow = 300;  // canvas units

    void ContinuePressed();

protected:
    void OnUpdate() override;
};
