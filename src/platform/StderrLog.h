#pragma once
#include <string>

#include "platform/Services.h"

namespace engine {

// The program's log: one line per message on standard error.
class StderrLog : public ErrorLog {
public:
    bool showInfo = true;
    void Error(const std::string& message) override;
    void Warning(const std::string& message) override;
    void Info(const std::string& message) override;
};

}  // namespace engine
