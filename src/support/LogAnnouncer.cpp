/*
 * Passes each announced text to the log as an informational line, or drops it when no log is
 * found.
 */
#include "support/LogAnnouncer.h"

#include "support/StderrLog.h"

namespace engine {

void LogAnnouncer::Say(const std::string& text) {
    if (ErrorLog* log = LogOrCurrent(_log)) log->Info("said: " + text);
}

}  // namespace engine
