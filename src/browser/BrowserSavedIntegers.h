#pragma once
#include <memory>
#include <optional>
#include <string>

#include "saves/TextSavedIntegers.h"

namespace engine::web {

// Saved progress in the page's localStorage, under one key, written whole in one
// synchronous setItem per write or committed transaction: a win's values land together,
// and what setItem has returned survives the tab being closed right after.
//
// Keys in localStorage:
//   lexideck.progress                  the store's text (see TextSavedIntegers)
//   lexideck.progress.damaged-<time>   a stored text that could not be read, set aside
//                                      untouched when the game started with fresh progress
// The browser is asked to keep the page's storage (navigator.storage.persist()), so that
// it is not cleared under storage pressure.
class BrowserSavedIntegers {
public:
    static constexpr const char* kKey = "lexideck.progress";

    // Reads the stored progress. A damaged text is set aside and `notice` says so in words
    // for the player; without localStorage (turned off, a private window that refuses it)
    // progress is kept in memory only and `notice` says that.
    static std::unique_ptr<TextSavedIntegers> Open(std::string& notice);
};

}  // namespace engine::web
