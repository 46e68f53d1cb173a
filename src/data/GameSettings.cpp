#include "data/GameSettings.h"

#include <algorithm>

#include "engine/Engine.h"
#include "record/PlayerActions.h"

namespace {

bool ReadFlag(const char* key, bool fallback) { return engine::SavedSettings().Get(key, fallback ? 1 : 0) != 0; }
void WriteFlag(const char* key, bool value) { engine::SavedSettings().Set(key, value ? 1 : 0); }

void ApplyVolume() {
    // The cast keeps the division in floating point: 7 steps give 0.7, where whole-number division
    // would give 0.
    const float share = static_cast<float>(GameSettings::Volume()) / GameSettings::kVolumeSteps;
    engine::World().services().audio->SetMasterVolume(share);
}
void ApplyHaptics() { engine::World().services().haptics->SetEnabled(GameSettings::HapticsOn()); }
void ApplyMotion() { engine::World().SetMotionReduced(GameSettings::ReduceMotion()); }
void ApplyFullscreen() { engine::World().SetFullscreen(GameSettings::Fullscreen()); }

}  // namespace

// A hand-edited value out of range reads as the nearest step rather than a wild gain.
int32_t GameSettings::Volume() {
    const int64_t v = engine::SavedSettings().Get(VOLUME_KEY, kVolumeSteps);
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, kVolumeSteps));
}
void GameSettings::SetVolume(int32_t steps) {
    engine::SavedSettings().Set(VOLUME_KEY, std::clamp(steps, 0, kVolumeSteps));
    ApplyVolume();
}

bool GameSettings::HapticsOn() { return ReadFlag(HAPTICS_KEY, true); }
void GameSettings::SetHapticsOn(bool on) {
    WriteFlag(HAPTICS_KEY, on);
    ApplyHaptics();
}

bool GameSettings::ReduceMotion() { return ReadFlag(REDUCE_MOTION_KEY, false); }
void GameSettings::SetReduceMotion(bool on) {
    // Cards glide for as long as this says, and a tap waits for a glide: a change mid-level
    // is part of how the level was played.
    if (on != ReduceMotion()) PlayerActions::Took(Action::Kind::Motion, on ? 1 : 0);
    WriteFlag(REDUCE_MOTION_KEY, on);
    ApplyMotion();
}

bool GameSettings::ColourSafeRows() { return ReadFlag(COLOUR_SAFE_KEY, false); }
// Nothing is pushed to the engine here; a change shows when ColourSafeRows is next read.
void GameSettings::SetColourSafeRows(bool on) { WriteFlag(COLOUR_SAFE_KEY, on); }

bool GameSettings::Fullscreen() { return ReadFlag(FULLSCREEN_KEY, false); }
void GameSettings::SetFullscreen(bool on) {
    WriteFlag(FULLSCREEN_KEY, on);
    ApplyFullscreen();
}

void GameSettings::ApplyAll() {
    ApplyVolume();
    ApplyHaptics();
    ApplyMotion();
    ApplyFullscreen();
}
