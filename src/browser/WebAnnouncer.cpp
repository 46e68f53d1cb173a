#include "browser/WebAnnouncer.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

// A region whose text is set to what it already says is not read again: it is emptied
// first, and given the text a moment later.
EM_JS(void, lexideck_announce, (const char* message), {
    const region = document.getElementById('announcer');
    if (!region) return;
    const text = UTF8ToString(message);
    if (region.textContent !== text) {
        region.textContent = text;
        return;
    }
    region.textContent = "";
    setTimeout(() => { region.textContent = text; }, 100);
});

namespace engine::web {

namespace {
double Now() { return emscripten_get_now() / 1000.0; }
}  // namespace

WebAnnouncer::~WebAnnouncer() {
    if (_timer) emscripten_clear_timeout(_timer);
}

void WebAnnouncer::Say(const std::string& text) {
    _queue.Add(text, Now());
    ArmTimer();
}

void WebAnnouncer::OnTimer(void* self) {
    auto& announcer = *static_cast<WebAnnouncer*>(self);
    announcer._timer = 0;
    announcer.WriteDue();
    announcer.ArmTimer();
}

void WebAnnouncer::WriteDue() {
    if (std::optional<std::string> message = _queue.TakeDue(Now())) lexideck_announce(message->c_str());
}

void WebAnnouncer::ArmTimer() {
    if (_timer) return;
    const std::optional<double> wait = _queue.SecondsUntilDue(Now());
    if (!wait) return;
    _timer = emscripten_set_timeout(&WebAnnouncer::OnTimer, *wait * 1000.0, this);
}

}  // namespace engine::web
