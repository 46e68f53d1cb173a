/*
 * Brings up a popup hint in timed steps on a stopped game clock: the backdrop at once, then the
 * message, then the continue button.
 */
#include "tutorials/TutorialPopup.h"

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "tutorials/TutorialSupport.h"

engine::Sequence TutorialPopup::Co_PauseAndShowPopup(engine::Object* background) {
    tutorials::StopGameClock();
    // Hidden before the first wait, so the player cannot continue until the message has been up
    // for kButtonAfterPopup.
    SetContinueButtonShown(false);
    tutorials::SetShown(background, true);
    co_await engine::WaitRealSeconds{kPopupAfterPause};
    tutorials::SetShown(container.Get(), true);
    tutorials::SetShown(popupObject.Get(), true);
    co_await engine::WaitRealSeconds{kButtonAfterPopup};
    SetContinueButtonShown(true);
}

void TutorialPopup::SetContinueButtonShown(bool shown) {
    if (continueButton) tutorials::SetShown(&continueButton->object(), shown);
}
