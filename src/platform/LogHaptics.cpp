#include "platform/LogHaptics.h"

#include "platform/Engine.h"

namespace engine {

void LogHaptics::PlaySuccess() {
    ++_pulses;
    ErrorLog* log = _log;
    if (!log && Engine::HasCurrent()) log = Engine::Current().services().log.get();
    if (log) log->Info("haptic: success");
}

}  // namespace engine
