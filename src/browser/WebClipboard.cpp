/*
 * Puts text on the system clipboard through a script function: SetText hands it the C string and
 * turns its 1 or 0 into a bool.
 */
#include "browser/WebClipboard.h"

#include <emscripten.h>

// The asynchronous copy cannot answer at once; a refusal of it falls back to the older way.
EM_JS(int, lexideck_copy_text, (const char* utf8), {
    const text = UTF8ToString(utf8);
    function older() {
        try {
            const area = document.createElement("textarea");
            area.value = text;
            area.setAttribute("readonly", "");
            area.style.position = "fixed";
            area.style.opacity = "0";
            document.body.appendChild(area);
            area.select();
            const done = document.execCommand("copy");
            document.body.removeChild(area);
            return done ? 1 : 0;
        } catch (e) {
            return 0;
        }
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        // The 1 says the copy was handed to the browser; a refusal comes later, and the answer of
        // older() then reaches nobody.
        navigator.clipboard.writeText(text).catch(older);
        return 1;
    }
    return older();
});

namespace engine::web {

bool WebClipboard::SetText(const std::string& text) { return lexideck_copy_text(text.c_str()) != 0; }

}  // namespace engine::web
