#include "browser/WebHaptics.h"

#include <emscripten.h>

EM_JS(int, lexideck_can_vibrate, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });

// Two quick pulses: a word collected is felt as a small success, not as an alarm.
EM_JS(void, lexideck_vibrate, (), {
    try {
        navigator.vibrate([25, 40, 25]);
    } catch (e) {
    }
});

namespace engine::web {

WebHaptics::WebHaptics() : _available(lexideck_can_vibrate() != 0) {}

void WebHaptics::PlaySuccess() {
    if (_available) lexideck_vibrate();
}

}  // namespace engine::web
