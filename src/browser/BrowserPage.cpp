/*
 * Carries calls from the C++ game to the page's JavaScript: the namespace functions pass their
 * arguments to EM_JS bodies, which call handlers or keep counters on window. Nothing is returned,
 * so callers can't tell how the page responded.
 */
#include "browser/BrowserPage.h"

#include <emscripten.h>

EM_JS(void, lexideck_page_fatal, (const char* message), { window.lexideckFatal(UTF8ToString(message)); });
EM_JS(void, lexideck_page_notice, (const char* message), { window.lexideckNotice(UTF8ToString(message)); });
EM_JS(void, lexideck_page_frame_drawn, (), {
    window.lexideckFramesDrawn = (window.lexideckFramesDrawn || 0) + 1;
    if (!window.lexideckReady) {
        // Set before lexideckStarted runs, so a throw there can't make the next frame start the
        // page again.
        window.lexideckReady = true;
        window.lexideckStarted();
    }
});

// How often the loop ran the game, for measuring a page at rest.
EM_JS(void, lexideck_page_game_ran, (), { window.lexideckGameRuns = (window.lexideckGameRuns || 0) + 1; });

// The number indexes names, so their order must match the caller's values: 2 counts under due,
// while 4 would count under "undefined".
EM_JS(void, lexideck_page_wake_asked, (int why), {
    const names = ['display', 'idle', 'due', 'never'];
    const wakes = window.lexideckWakes || (window.lexideckWakes = { display: 0, idle: 0, due: 0, never: 0 });
    wakes[names[why]] = (wakes[names[why]] || 0) + 1;
});

// Without performance.mark this does nothing.
EM_JS(void, lexideck_page_mark, (const char* name), {
    if (typeof performance === 'object' && performance.mark) performance.mark('lexideck-' + UTF8ToString(name));
});

namespace engine::web::BrowserPage {

void Fatal(const std::string& message) { lexideck_page_fatal(message.c_str()); }
void Notice(const std::string& message) { lexideck_page_notice(message.c_str()); }
void FrameDrawn() { lexideck_page_frame_drawn(); }
void GameRan() { lexideck_page_game_ran(); }
void WakeAsked(int why) { lexideck_page_wake_asked(why); }
void Mark(const char* name) { lexideck_page_mark(name); }

}  // namespace engine::web::BrowserPage
