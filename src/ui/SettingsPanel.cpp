/*
 * Shows the saved settings on labels and switch faces, and turns presses into changes to them. The
 * volume buttons and toggles write through GameSettings or OnlineSettings and then call Refresh,
 * which reads the values back, so the panel shows what is stored rather than what was asked for.
 * Editing the server, resetting hints and going back are left to callbacks, which may be unset.
 */
#include "ui/SettingsPanel.h"

#include <string>

#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "online/OnlineClient.h"
#include "online/OnlineSettings.h"

namespace {

// On reads as the game's primary colour, off as a quiet grey, with the word on it as well.
constexpr engine::Color kOnFace = engine::Color::FromHex(0x1F8A80);
constexpr engine::Color kOffFace = engine::Color::FromHex(0x5E5870);

void Show(const SettingsPanel::Switch& s, bool on) {
    if (s.label) s.label->text = on ? SettingsPanel::kOn : SettingsPanel::kOff;
    if (s.face) s.face->color = on ? kOnFace : kOffFace;
}

}  // namespace

void SettingsPanel::OnEnabled() { Refresh(); }

void SettingsPanel::OnUpdate() {
    // Refresh records the state it saw, so a switch made outside the panel causes one refresh, not
    // one per frame.
    if (engine::World().IsFullscreen() != _shownFullscreen) Refresh();
}

void SettingsPanel::Refresh() {
    if (volumeLabel) {
        const int32_t v = GameSettings::Volume();
        // Multiplies before dividing, since whole-number division would otherwise give 0 below
        // full volume: if there were 10 steps, 3 would read 30%.
        volumeLabel->text = v == 0 ? std::string(kOff) : std::to_string(v * 100 / GameSettings::kVolumeSteps) + "%";
    }
    Show(haptics, GameSettings::HapticsOn());
    Show(reduceMotion, GameSettings::ReduceMotion());
    Show(colourSafeRows, GameSettings::ColourSafeRows());
    Show(fullscreen, GameSettings::Fullscreen());
    // Reads as off without an available client, even if the saved setting is on.
    Show(online, OnlineSettings::On() && OnlineClient::Available());
    const std::string server = OnlineSettings::ServerUrl();
    if (serverLabel) serverLabel->text = server.empty() ? kNoServer : server;
    if (onlineNote) onlineNote->text = OnlineClient::Available() ? "" : OnlineClient::Missing();
    _shownFullscreen = engine::World().IsFullscreen();
    if (resetHintsLabel) resetHintsLabel->text = kReset;
}

void SettingsPanel::VolumeDown() {
    GameSettings::SetVolume(GameSettings::Volume() - 1);
    Refresh();
}

void SettingsPanel::VolumeUp() {
    GameSettings::SetVolume(GameSettings::Volume() + 1);
    Refresh();
}

void SettingsPanel::ToggleHaptics() {
    GameSettings::SetHapticsOn(!GameSettings::HapticsOn());
    Refresh();
}

void SettingsPanel::ToggleReduceMotion() {
    GameSettings::SetReduceMotion(!GameSettings::ReduceMotion());
    Refresh();
}

void SettingsPanel::ToggleColourSafeRows() {
    GameSettings::SetColourSafeRows(!GameSettings::ColourSafeRows());
    Refresh();
}

void SettingsPanel::ToggleFullscreen() {
    GameSettings::SetFullscreen(!GameSettings::Fullscreen());
    Refresh();
}

void SettingsPanel::ToggleOnline() {
    if (!OnlineClient::Available()) return;
    OnlineSettings::SetOn(!OnlineSettings::On());
    // The setting is read back after the change, so the fetch happens only when it has ended up
    // on.
    if (OnlineSettings::On()) OnlineClient::FetchDaily();
    Refresh();
}

void SettingsPanel::ServerPressed() {
    if (editServer) editServer();
}

void SettingsPanel::DeleteOnlineRunsPressed() {
    if (!OnlineClient::Available() || OnlineSettings::ServerUrl().empty()) return;
    if (deleteLabel) deleteLabel->text = "Deleting...";
    // The callback holds its own copy of the reference instead of the panel, and checks it before
    // writing the outcome.
    engine::Ref<engine::TextLabel> label = deleteLabel;
    OnlineClient::DeleteMyRuns([label](const std::string& outcome) {
        if (label) label->text = outcome;
    });
}

void SettingsPanel::ResetHintsPressed() {
    if (resetHints) resetHints();
    // Refresh is not called here, because it would put kReset back over this word.
    if (resetHintsLabel) resetHintsLabel->text = kResetDone;
}

void SettingsPanel::BackPressed() {
    if (back) back();
}
