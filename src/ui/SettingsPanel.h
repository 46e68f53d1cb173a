#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Image.h"

// The settings, shown from the main menu and from the pause panel: every change is saved
// and takes effect at once. The labels say the current value; `back` closes the panel.
class SettingsPanel : public engine::Component {
public:
    struct Switch {
        engine::Ref<engine::TextLabel> label;
        engine::Ref<engine::Image> face;
    };
    engine::Ref<engine::TextLabel> volumeLabel;
    Switch haptics, reduceMotion, colourSafeRows, fullscreen, online;
    // The online board: the server's address (pressed to change it, through `editServer`),
    // the button that deletes this install's runs on the server and what it came to, and a
    // line saying why there is no online board in a build without one.
    engine::Ref<engine::TextLabel> serverLabel;
    engine::Ref<engine::TextLabel> deleteLabel;
    engine::Ref<engine::TextLabel> onlineNote;
    std::function<void()> editServer;
    std::function<void()> back;
    // Shows the one-time hints again; set by the template, which knows the hints.
    std::function<void()> resetHints;
    // Says "Reset", then "Done" once the hints are back.
    engine::Ref<engine::TextLabel> resetHintsLabel;

    void VolumeDown();
    void VolumeUp();
    void ToggleHaptics();
    void ToggleReduceMotion();
    void ToggleColourSafeRows();
    void ToggleFullscreen();
    void ToggleOnline();
    void ServerPressed();
    void DeleteOnlineRunsPressed();
    static constexpr const char* kNoServer = "(none)";
    static constexpr const char* kDelete = "Delete my online runs";
    void ResetHintsPressed();
    void BackPressed();
    // Puts the saved values on the labels.
    void Refresh();

    static constexpr const char* kOn = "On";
    static constexpr const char* kOff = "Off";
    static constexpr const char* kReset = "Reset";
    static constexpr const char* kResetDone = "Done";

protected:
    void OnEnabled() override;
    // F11 and Alt+Enter switch fullscreen on any screen, this one too: the switch follows.
    void OnUpdate() override;

private:
    bool _shownFullscreen = false;
};
