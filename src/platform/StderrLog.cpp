/*
 * Marks errors and warnings with a prefix and flushes after each line through std::endl; only Info
 * can be silenced, by showInfo.
 */
#include "platform/StderrLog.h"

#include <iostream>

namespace engine {

void StderrLog::Error(const std::string& message) { std::cerr << "error: " << message << std::endl; }
void StderrLog::Warning(const std::string& message) { std::cerr << "warning: " << message << std::endl; }
void StderrLog::Info(const std::string& message) {
    if (showInfo) std::cerr << message << std::endl;
}

}  // namespace engine
