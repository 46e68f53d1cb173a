#pragma once
#include <string>

#include "engine/Services.h"

namespace engine::web {

// The page's clipboard: navigator.clipboard where the browser offers it (a secure page),
// else a hidden text area copied with the older copy command.
class WebClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override;
};

}  // namespace engine::web
