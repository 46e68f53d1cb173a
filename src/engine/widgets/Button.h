#pragma once
#include <functional>

#include "engine/Component.h"

namespace engine {

// Calls its click action when pressed and released over it without a drag.
class Button : public Component {
public:
    std::function<void()> onClick;
    bool interactable = true;
    // Pressed look: the engine scales the button slightly while the pointer holds it.
    bool pressed = false;
    // The keyboard's Enter presses the default button of a screen when nothing has the
    // focus; Escape presses its cancel button (the way back).
    bool isDefault = false;
    bool isCancel = false;
    // False for a control only the keyboard presses (a word row, whose own slots take the
    // pointer): a pointer press goes past it to whatever lies under it.
    bool takesPointer = true;
    void Click() {
        if (interactable && onClick) onClick();
    }
};

}  // namespace engine
