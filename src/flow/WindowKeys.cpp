/*
 * Applies the saved settings on creation, then flips the fullscreen setting on its keys, keeping
 * no state of its own.
 */
#include "flow/WindowKeys.h"

#include "data/GameSettings.h"
#include "engine/Engine.h"

void WindowKeys::OnCreated() { GameSettings::ApplyAll(); }

void WindowKeys::OnUpdate() {
    const engine::Input& input = engine::World().input();
    if (input.WasKeyPressed(engine::Key::F11) || input.WasKeyPressedWithAlt(engine::Key::Enter))
        GameSettings::SetFullscreen(!GameSettings::Fullscreen());
}
