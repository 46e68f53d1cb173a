#include "browser/BrowserSavedIntegers.h"

#include <emscripten.h>

#include <cstdlib>

// Whether localStorage can be written at all.
EM_JS(int, lexideck_storage_usable, (), {
    try {
        const probe = 'lexideck.probe';
        localStorage.setItem(probe, '1');
        localStorage.removeItem(probe);
        return 1;
    } catch (e) {
        return 0;
    }
});

// The stored text (malloc'd, the caller frees it), or null when there is none.
EM_JS(char*, lexideck_storage_read, (const char* key), {
    let text = null;
    try {
        text = localStorage.getItem(UTF8ToString(key));
    } catch (e) {
    }
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});

// Writes the text; 0 when the browser refuses (storage full or turned off).
EM_JS(int, lexideck_storage_write, (const char* key, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

// Moves the stored text to a key of its own; returns that key (malloc'd), or null.
EM_JS(char*, lexideck_storage_set_aside, (const char* key), {
    try {
        const from = UTF8ToString(key);
        const to = from + '.damaged-' + new Date().toISOString();
        localStorage.setItem(to, localStorage.getItem(from));
        localStorage.removeItem(from);
        const size = lengthBytesUTF8(to) + 1;
        const at = _malloc(size);
        stringToUTF8(to, at, size);
        return at;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, lexideck_storage_ask_to_persist, (), {
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
});

namespace engine::web {

namespace {
std::optional<std::string> Take(char* text) {
    if (!text) return std::nullopt;
    std::string s(text);
    std::free(text);
    return s;
}
}  // namespace

std::unique_ptr<TextSavedIntegers> BrowserSavedIntegers::Open(std::string& notice) {
    notice.clear();
    if (!lexideck_storage_usable()) {
        notice = "This browser does not let the game keep its progress here (site storage is turned off or "
                 "full), so it lasts only until the page is closed.";
        return std::make_unique<TextSavedIntegers>(std::nullopt, [](const std::string&) { return false; });
    }
    lexideck_storage_ask_to_persist();
    auto store = std::make_unique<TextSavedIntegers>(Take(lexideck_storage_read(kKey)), [](const std::string& text) {
        return lexideck_storage_write(kKey, text.c_str()) != 0;
    });
    if (const auto& damaged = store->DamagedDetail()) {
        auto aside = Take(lexideck_storage_set_aside(kKey));
        notice = "Your saved progress was damaged (" + *damaged + "). " +
                 (aside ? "It was kept aside as " + *aside + " in this site's storage, and the"
                        : "The") +
                 " game starts with fresh progress.";
    }
    return store;
}

}  // namespace engine::web
