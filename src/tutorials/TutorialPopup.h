#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

// What the popup hints share: the hint's container, its message panel and the continue
// button, and the pause that brings them up. While the popup is up the game clock stands
// still, so the popup's own waits run on real time.
class TutorialPopup : public engine::Component {
public:
    // The whole hint; hidden until the popup shows.
    engine::Ref<engine::Object> container;
    engine::Ref<engine::Object> popupObject;
    // Its press calls ContinuePressed (bound by the template).
    engine::Ref<engine::Button> continueButton;

    static constexpr float kPopupAfterPause = 1.0f;   // real seconds
    static constexpr float kButtonAfterPopup = 1.0f;  // real seconds

    virtual void ContinuePressed() = 0;
    bool IsTutorialTriggered() const { return _isTutorialTriggered; }

protected:
    // Steps from the pause on: stop the clock and hide the button (showing the backdrop if
    // there is one), a second later the popup, another second later the button.
    engine::Sequence Co_PauseAndShowPopup(engine::Object* background);
    void SetContinueButtonShown(bool shown);

    bool _isTutorialTriggered = false;
};
