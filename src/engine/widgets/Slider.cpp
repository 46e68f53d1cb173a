/*
 * Clamps the value to 0 to 1 and writes it as horizontal anchors, so fill and handle follow their
 * parent's width.
 */
#include "engine/widgets/Slider.h"

#include "engine/Math.h"

namespace engine {

void Slider::SetValue(float v) {
    _value = Clamp01(v);
    Apply();
}

void Slider::Apply() {
    if (Object* fill = fillRect.Get()) {
        fill->rect().anchorMin.x = 0;
        fill->rect().anchorMax.x = _value;
    }
    // Both anchors meet at the value, so the handle moves without stretching.
    if (Object* handle = handleRect.Get()) {
        handle->rect().anchorMin.x = _value;
        handle->rect().anchorMax.x = _value;
    }
}

}  // namespace engine
