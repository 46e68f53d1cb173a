#pragma once
#include "engine/Services.h"

namespace engine {

// Haptic feedback on a machine that has none: each pulse is one line in the log.
class LogHaptics : public Haptics {
public:
    explicit LogHaptics(ErrorLog* log = nullptr) : _log(log) {}
    void PlaySuccess() override;

private:
    ErrorLog* _log;
};

}  // namespace engine
