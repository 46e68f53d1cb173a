/*
 * Logs one informational line per success pulse, or nothing when no log is found.
 */
#include "support/LogHaptics.h"

#include "support/StderrLog.h"

namespace engine {

void LogHaptics::PlaySuccess() {
    if (ErrorLog* log = LogOrCurrent(_log)) log->Info("haptic: success");
}

}  // namespace engine
