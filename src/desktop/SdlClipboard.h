#pragma once
#include <string>

#include "engine/Services.h"

namespace engine::sdl {

// The desktop's clipboard through SDL; refused without a video subsystem to hold it.
class SdlClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override;
};

}  // namespace engine::sdl
