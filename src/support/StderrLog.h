#pragma once
#include <string>

#include "engine/Services.h"

namespace engine {

// The program's log: one line per message on standard error.
class StderrLog : public ErrorLog {
public:
    bool showInfo = false;  // informational messages only when asked for (--verbose)
    void Error(const std::string& message) override;
    void Warning(const std::string& message) override;
    void Info(const std::string& message) override;
};

// The log a service reports to when it was given none: the current engine's, or null.
ErrorLog* LogOrCurrent(ErrorLog* given);
// As LogOrCurrent, falling back to a StderrLog so that a report is never lost.
ErrorLog& LogOrStderr(ErrorLog* given);

}  // namespace engine
