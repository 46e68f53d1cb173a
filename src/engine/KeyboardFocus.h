#pragma once
#include <vector>

#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/widgets/Button.h"

namespace engine {

class Engine;

// The keyboard's way over the buttons of a screen. Only buttons the pointer could reach
// take part, so a popup or panel over a screen keeps the focus on itself. Tab and the
// arrows move the focus, Enter and Space press the focused button (or the screen's default
// one when nothing has the focus), Escape presses the cancel button within reach. Keys used
// here are taken out of the frame's keys; the rest are left for the game.
class KeyboardFocus {
public:
    void HandleKeys(Engine& engine, std::vector<KeyPress>& keys);
    // A pointer press hides the ring until the keyboard is used again.
    void HideRing() {
        _shown = false;
        _inUse = false;
    }

    Button* Focused() const { return _focused.Get(); }
    bool IsRingShown() const { return _shown && _focused; }
    // Whether the player is on the keyboard: from any key press to the next pointer press.
    // Screens show the keys of their controls meanwhile.
    bool IsKeyboardInUse() const { return _inUse; }

private:
    bool Handle(Engine& engine, const KeyPress& press);
    void MoveInOrder(const std::vector<Button*>& buttons, int step);
    void MoveToward(const std::vector<Button*>& buttons, Vec2 direction);
    bool PressFocusedOrDefault(const std::vector<Button*>& buttons);
    static bool PressCancel(const std::vector<Button*>& buttons);

    Ref<Button> _focused;
    bool _shown = false;
    bool _inUse = false;
};

}  // namespace engine
