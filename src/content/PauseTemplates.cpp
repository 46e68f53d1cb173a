/*
 * Builds a level's pause overlay and the round control that opens it. One PauseMenu on the canvas
 * root is given the overlay, the pause panel, two question cards and the settings card, which
 * share one frame, and their buttons call back into it. Both questions lead to the same
 * ConfirmLeave and CancelLeave, so PauseMenu has to know for itself which one was asked. Nothing
 * here hides the overlay or its cards; showing the right one is left to PauseMenu.
 */
#include "content/PauseTemplates.h"

#include "content/TutorialTemplates.h"
#include "content/LandscapeFrame.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/PanelTemplates.h"
#include "effects/EnableLerpScale.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/PauseMenu.h"

namespace content {

namespace {

using engine::Object;
using engine::Vec2;

// Above the finish and game-over screens and the hints (a hand or a popup may be up when
// the window loses focus), below the scene fade.
constexpr int kPauseSortOrder = kTutorialPopupSortOrder + 5;
// The buttons' centres are 180 apart (210, 30, -150, -330), so a height of 150 leaves 30 between
// them.
constexpr Vec2 kPanelButton{620, 150};

// Calls a method of the live pause menu, and nothing once it is gone.
auto Call(engine::Ref<PauseMenu> pause, void (PauseMenu::*what)()) {
    return [pause, what] {
        if (pause) (pause.Get()->*what)();
    };
}

Object* BuildPausePanel(Object* frame, engine::Ref<PauseMenu> pause) {
    Object* card = kit::At("PausePanel", frame, {540, 960}, {860, 1120});
    kit::Picture(card, look::kArtPopup, look::kPanel, true)->raycastTarget = true;
    kit::Shadow(card, {0, -16}, {0.02f, 0.01f, 0.1f, 0.45f});
    card->AddComponent<EnableLerpScale>()->duration = 0.18f;
    kit::Landscape(frame).FitWhile(card);
    kit::Label(kit::Node("Title", card, {0, 410}, {760, 120}), "Paused", look::kTitleSize, look::kTextDark);
    Object* resume = kit::MakeButton("Resume", card, {0, 210}, kPanelButton, look::kArtPrimaryButton,
                                     look::kPrimaryButton, "Resume", look::kHeadingSize, Call(pause, &PauseMenu::Resume));
    // Resume takes both keys: Escape returns to the game, and so does Enter when nothing has the
    // focus.
    resume->GetComponent<engine::Button>()->isCancel = true;
    resume->GetComponent<engine::Button>()->isDefault = true;
    kit::MakeButton("PauseRestart", card, {0, 30}, kPanelButton, look::kArtSecondaryButton, look::kSecondaryButton,
                    PauseMenu::kRestart, look::kBodySize + 8, Call(pause, &PauseMenu::RestartPressed));
    kit::MakeButton("PauseMainMenu", card, {0, -150}, kPanelButton, look::kArtSecondaryButton, look::kSecondaryButton,
                    "Main menu", look::kBodySize + 8, Call(pause, &PauseMenu::MainMenuPressed));
    kit::MakeButton("PauseSettings", card, {0, -330}, kPanelButton, look::kArtSecondaryButton, look::kSecondaryButton,
                    "Settings", look::kBodySize + 8, Call(pause, &PauseMenu::SettingsPressed));
    return card;
}

}  // namespace

PauseMenu* BuildPauseOverlay(Object* levelRoot) {
    Object* root = kit::CanvasRoot("PauseCanvas", levelRoot, kPauseSortOrder);
    // Sits on the canvas root rather than on the overlay, so hiding the overlay leaves the
    // component's own object active.
    auto* pause = root->AddComponent<PauseMenu>();
    engine::Ref<PauseMenu> ref = pause;
    Object* overlay = kit::Node("Overlay", root, {0, 0}, {0, 0});
    kit::Fill(overlay);
    kit::Dim(overlay);
    Object* frame = kit::Frame(overlay);
    pause->overlay = overlay;
    pause->pausePanel = BuildPausePanel(frame, ref);
    const std::string lost = PauseMenu::kLevelLost;
    pause->restartConfirm = MakeQuestionPanel("RestartQuestion", frame, {PauseMenu::kRestartQuestion, lost, PauseMenu::kRestart, "Keep playing"},
                                              Call(ref, &PauseMenu::ConfirmLeave), Call(ref, &PauseMenu::CancelLeave));
    pause->mainMenuConfirm = MakeQuestionPanel("MainMenuQuestion", frame, {PauseMenu::kLeaveQuestion, lost, "Leave", "Keep playing"},
                                               Call(ref, &PauseMenu::ConfirmLeave), Call(ref, &PauseMenu::CancelLeave));
    pause->settingsPanel = MakeSettingsPanel(frame, Call(ref, &PauseMenu::SettingsClosed));
    return pause;
}

// Two bars on a round button, beside the restart control.
void BuildPauseControl(Object* frame, PauseMenu* pause) {
    // Button positions are offsets from the parent's centre, so the mid-height of 960 is taken off
    // the band's centre; a band centred at 1800 would give 840.
    const float y = look::kTopBarBand.Centre() - 960;
    // The plain pointer becomes a Ref on its way into Call, so a press after the menu is gone does
    // nothing.
    Object* button = kit::MakeButton("Pause", frame, {-62, y}, {110, 110}, look::kArtCircle, look::kTopBar, "", 0,
                                     Call(pause, &PauseMenu::Pause));
    // Each bar covers 5 to 21 from the middle of the button, which leaves a gap of 10 between the
    // two.
    for (float x : {-13.0f, 13.0f}) kit::Picture(kit::Node("Bar", button, {x, 0}, {16, 52}), look::kArtWhite, look::kText);
}

}  // namespace content
