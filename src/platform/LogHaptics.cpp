/*
 * Drops the pulse silently when LogOrCurrent finds no log to write to.
 */
#include "platform/LogHaptics.h"

#include "platform/StderrLog.h"

namespace engine {

void LogHaptics::PlaySuccess() {
    if (ErrorLog* log = LogOrCurrent(_log)) log->Info("haptic: success");
}

}  // namespace engine
