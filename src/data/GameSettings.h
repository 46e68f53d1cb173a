#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The player's settings, saved under keys of their own: in the settings store where the
// front end has one (the desktop's config folder), else with the progress (the browser's
// storage), whose keys they never touch. Every setter saves at once and applies the change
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

    // Every key above: what a front end keeps in its settings store.
    static std::vector<std::string> Keys() {
        return {VOLUME_KEY, HAPTICS_KEY, REDUCE_MOTION_KEY, COLOUR_SAFE_KEY, FULLSCREEN_KEY};
    }

    // Hands the saved settings to the sound, haptics and window; at start-up.
    static void ApplyAll();
};
