#include "support/StderrLog.h"

#include <iostream>

#include "engine/Engine.h"

namespace engine {

void StderrLog::Error(const std::string& message) { std::cerr << "error: " << message << std::endl; }
void StderrLog::Warning(const std::string& message) { std::cerr << "warning: " << message << std::endl; }
void StderrLog::Info(const std::string& message) {
    if (showInfo) std::cerr << message << std::endl;
}

ErrorLog* LogOrCurrent(ErrorLog* given) {
    if (!given && Engine::HasCurrent()) return Engine::Current().services().log.get();
    return given;
}

ErrorLog& LogOrStderr(ErrorLog* given) {
    // Never destroyed: a store closing during exit may still have something to report.
    static StderrLog& fallback = *new StderrLog;
    ErrorLog* log = LogOrCurrent(given);
    return log ? *log : fallback;
}

}  // namespace engine
