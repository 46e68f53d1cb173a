/*
 * Passes each key press of the frame to one handler, which moves the focus or clicks a button and
 * answers whether the press was used up. The focus counts only while the ring is shown and its
 * button is still among those in reach; otherwise Tab and the arrows start afresh, and Enter and
 * Space look for a default button.
 */
#include "engine/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/widgets/Button.h"

namespace engine {

namespace {

Vec2 CentreOf(const Button* b) { return b->object().rect().WorldPosition().xy(); }

// Reading order: top to bottom, then left to right (y grows upward).
std::vector<Button*> InReadingOrder(std::vector<Button*> buttons) {
    std::stable_sort(buttons.begin(), buttons.end(), [](const Button* a, const Button* b) {
        Vec2 pa = CentreOf(a), pb = CentreOf(b);
        if (std::abs(pa.y - pb.y) > 1.0f) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return buttons;
}

// Only the pointer is compared, so b may be null; -1 means the button is not in reach now.
int IndexOf(const std::vector<Button*>& buttons, const Button* b) {
    auto it = std::find(buttons.begin(), buttons.end(), b);
    return it == buttons.end() ? -1 : static_cast<int>(it - buttons.begin());
}

}  // namespace

void KeyboardFocus::HandleKeys(Engine& engine, std::vector<KeyPress>& keys) {
    if (!keys.empty()) _inUse = true;
    std::erase_if(keys, [&](const KeyPress& press) { return Handle(engine, press); });
}

bool KeyboardFocus::Handle(Engine& engine, const KeyPress& press) {
    // Gathered anew for each press, since a click made by an earlier key of the same frame may
    // have changed what is in reach.
    const std::vector<Button*> buttons = InReadingOrder(engine.ButtonsWithinReach());
    switch (press.key) {
        case Key::Tab:
            MoveInOrder(buttons, press.shift ? -1 : 1);
            return true;
        case Key::Up: MoveToward(buttons, {0, 1}); return true;
        case Key::Down: MoveToward(buttons, {0, -1}); return true;
        case Key::Left: MoveToward(buttons, {-1, 0}); return true;
        case Key::Right: MoveToward(buttons, {1, 0}); return true;
        case Key::Enter:
            if (press.alt) return false;  // Alt+Enter belongs to the window
            return PressFocusedOrDefault(buttons);
        case Key::Space: return PressFocusedOrDefault(buttons);
        case Key::Escape: return PressCancel(buttons);
        default: return false;
    }
}

void KeyboardFocus::MoveInOrder(const std::vector<Button*>& buttons, int step) {
    if (buttons.empty()) return;
    const int n = static_cast<int>(buttons.size());
    const int at = _shown ? IndexOf(buttons, _focused.Get()) : -1;
    // With no focus, Tab starts at the first button and Shift+Tab at the last. Adding n keeps a
    // step back from going negative: of three buttons, from 0 by -1 gives -1, then 2.
    const int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    _focused = buttons[static_cast<size_t>(next)];
    _shown = true;
}

// The nearest button that lies in the direction, straight lines counting more than slants.
void KeyboardFocus::MoveToward(const std::vector<Button*>& buttons, Vec2 direction) {
    if (buttons.empty()) return;
    Button* from = _shown && IndexOf(buttons, _focused.Get()) >= 0 ? _focused.Get() : nullptr;
    if (!from) {
        _focused = buttons.front();
        _shown = true;
        return;
    }
    const Vec2 origin = CentreOf(from);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : buttons) {
        if (b == from) continue;
        const Vec2 d = CentreOf(b) - origin;
        const float along = d.x * direction.x + d.y * direction.y;
        // Leaves out buttons behind the origin or practically level with it.
        if (along <= 1.0f) continue;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Going right, a button 100 along and 0 across scores 100 and beats one 60 along and 30
        // across, which scores 120.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    // With nothing in that direction the focus stays put, and the key still counts as used.
    if (best) _focused = best;
    _shown = true;
}

bool KeyboardFocus::PressFocusedOrDefault(const std::vector<Button*>& buttons) {
    Button* target = _shown && IndexOf(buttons, _focused.Get()) >= 0 ? _focused.Get() : nullptr;
    if (!target)
        for (auto it = buttons.rbegin(); it != buttons.rend() && !target; ++it)
            if ((*it)->isDefault) target = *it;
    // False leaves the press in the frame's keys for the game.
    if (!target) return false;
    target->Click();
    return true;
}

bool KeyboardFocus::PressCancel(const std::vector<Button*>& buttons) {
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        if ((*it)->isCancel) {
            (*it)->Click();
            return true;
        }
    return false;
}

}  // namespace engine
