#include "browser/BrowserSavedIntegers.h"

#include <emscripten.h>

#include <cstdlib>

// Whether localStorage takes a write now.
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

// Writes the text; 0 when the browser refuses (storage full or turned off), or when
// another tab has taken the game over (the page then says so, see shell.html). The page
// hears of each text written (it asks for persistent storage after the first win).
EM_JS(int, lexideck_storage_write, (const char* key, const char* text), {
    if (window.lexideckOpenElsewhere) return 0;
    const written = UTF8ToString(text);
    try {
        localStorage.setItem(UTF8ToString(key), written);
    } catch (e) {
        return 0;
    }
    if (window.lexideckProgressWritten) window.lexideckProgressWritten(written);
    return 1;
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

// Values that wait for room are tried again when the page is hidden or left (the last
// moments a closing tab is sure to get), and every two seconds while they wait: the timer
// runs only from a refused write until nothing waits, so a page at rest with its saves
// written never calls into the game. window.lexideckSavesWaiting tells how many wait.
EM_JS(void, lexideck_storage_retry_when_it_may_help, (), {
    Object.defineProperty(window, 'lexideckSavesWaiting', {get: () => _lexideck_saves_waiting(), configurable: true});
    const retry = () => _lexideck_saves_retry();
    document.addEventListener('visibilitychange', retry);
    window.addEventListener('pagehide', retry);
    let timer = 0;
    window.lexideckSavesRetryLater = () => {
        if (timer) return;
        timer = setInterval(() => {
            if (window.lexideckSavesWaiting > 0) retry();
            if (window.lexideckSavesWaiting === 0) {
                clearInterval(timer);
                timer = 0;
            }
        }, 2000);
    };
});

EM_JS(void, lexideck_storage_retry_later, (), {
    if (window.lexideckSavesRetryLater) window.lexideckSavesRetryLater();
});

namespace engine::web {

namespace {

TextSavedIntegers* g_store = nullptr;  // the page's store, alive as long as the page

std::optional<std::string> Take(char* text) {
    if (!text) return std::nullopt;
    std::string s(text);
    std::free(text);
    return s;
}

bool Write(const std::string& text) {
    const bool written = lexideck_storage_write(BrowserSavedIntegers::kKey, text.c_str()) != 0;
    if (!written) lexideck_storage_retry_later();
    return written;
}

}  // namespace

std::unique_ptr<TextSavedIntegers> BrowserSavedIntegers::Open(std::string& notice) {
    notice.clear();
    if (!lexideck_storage_usable())
        notice = "This browser does not let the game keep its progress here now (site storage is turned off or "
                 "full). The game keeps trying; until it can, progress lasts only while this page is open.";
    auto store = std::make_unique<TextSavedIntegers>([] { return Take(lexideck_storage_read(kKey)); }, &Write);
    if (const auto& damaged = store->DamagedDetail()) {
        auto aside = Take(lexideck_storage_set_aside(kKey));
        notice = "Your saved progress was damaged (" + *damaged + "). " +
                 (aside ? "It was kept aside as " + *aside + " in this site's storage, and the"
                        : "The") +
                 " game starts with fresh progress.";
    }
    g_store = store.get();
    lexideck_storage_retry_when_it_may_help();
    if (store->WaitingWrites() > 0) lexideck_storage_retry_later();
    return store;
}

}  // namespace engine::web

// Called by the page (see lexideck_storage_retry_when_it_may_help).
extern "C" EMSCRIPTEN_KEEPALIVE void lexideck_saves_retry() {
    if (engine::web::g_store) engine::web::g_store->Retry();
}

extern "C" EMSCRIPTEN_KEEPALIVE int lexideck_saves_waiting() {
    return engine::web::g_store ? static_cast<int>(engine::web::g_store->WaitingWrites()) : 0;
}
