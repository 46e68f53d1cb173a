#pragma once
#include <cstdint>

// The player's settings, saved in the same store as the progress under keys of their own
// (the progress keys are never touched). Every setter saves at once and applies the change
// to the running game.
class GameSettings {
public:
    GameSettings() = delete;

    static constexpr const char* VOLUME_KEY = "settingsvolumekey";
    static constexpr const char* HAPTICS_KEY = "settingshapticskey";
    static constexpr const char* REDUCE_MOTION_KEY = "settingsreducemotionkey";
    static constexpr const char* COLOUR_SAFE_KEY = "settingscoloursafekey";
    static constexpr const char* FULLSCREEN_KEY = "settingsfullscreenkey";

    // Sound volume in steps from 0 (off) to kVolumeSteps (full).
    static constexpr int32_t kVolumeSteps = 10;
    static int32_t Volume();
    static void SetVolume(int32_t steps);
    static bool HapticsOn();
    static void SetHapticsOn(bool on);
    // No shakes, spins, confetti or scale pops; shorter fades; cards travel at once.
    static bool ReduceMotion();
    static void SetReduceMotion(bool on);
    // Row colours told apart under the common colour-vision deficiencies.
    static bool ColourSafeRows();
    static void SetColourSafeRows(bool on);
    static bool Fullscreen();
    static void SetFullscreen(bool on);

    // Hands the saved settings to the sound, haptics and window; at start-up.
    static void ApplyAll();
};
