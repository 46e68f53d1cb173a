/*
 * Searches the frame's key presses; the first query ignores Alt, so a press with Alt satisfies
 * both queries.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

bool Input::WasKeyPressed(Key key) const {
    return std::any_of(_keys.begin(), _keys.end(), [key](const KeyPress& p) { return p.key == key; });
}

bool Input::WasKeyPressedWithAlt(Key key) const {
    return std::any_of(_keys.begin(), _keys.end(), [key](const KeyPress& p) { return p.key == key && p.alt; });
}

}  // namespace engine
