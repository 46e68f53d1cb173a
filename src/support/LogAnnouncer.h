#pragma once
#include "engine/Services.h"

namespace engine {

// What a screen reader would be told, on a machine that has none to tell: each text is a
// line in the log (shown with the desktop's --verbose).
class LogAnnouncer : public Announcer {
public:
    explicit LogAnnouncer(ErrorLog* log = nullptr) : _log(log) {}
    void Say(const std::string& text) override;

private:
    ErrorLog* _log;
};

}  // namespace engine
