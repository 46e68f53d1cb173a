#pragma once
#include <memory>
#include <optional>
#include <string>

#include "saves/TextSavedIntegers.h"

namespace engine::web {

// Saved progress in the page's localStorage, under one key, written in one synchronous
// setItem per write or committed transaction: a win's values land together, and what
// setItem has returned survives the tab being closed right after. Each write reads the
// stored text and changes only the keys this tab changed (see TextSavedIntegers).
//
// One tab writes at a time: the page holds a lock for it before the program starts, and a
// tab that lost the lock to another writes no more (shell.html). Values the browser
// refused (storage full) wait, and are tried again at every write, when the page is
// hidden or left, and every two seconds.
//
// Keys in localStorage:
//   lexideck.progress                  the store's text (see TextSavedIntegers)
//   lexideck.progress.damaged-<time>   a stored text that could not be read, set aside
//                                      untouched when the game started with fresh progress
//   lexideck.build                     the build last started (the page's, see shell.html)
// Once a level is won the page asks the browser to keep the site's storage
// (navigator.storage.persist()), so that it is not cleared under storage pressure.
class BrowserSavedIntegers {
public:
    static constexpr const char* kKey = "lexideck.progress";

    // Reads the stored progress. A damaged text is set aside and `notice` says so in words
    // for the player; when localStorage takes no write now (turned off, full, a private
    // window that refuses it) `notice` says that progress lives in memory until it does.
    static std::unique_ptr<TextSavedIntegers> Open(std::string& notice);
};

}  // namespace engine::web
