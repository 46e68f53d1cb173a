#pragma once
#include "engine/Services.h"

namespace engine::web {

// A short buzz through the browser's vibration, where the browser has one (Android's do;
// Safari and most desktop browsers do not).
class WebHaptics : public Haptics {
public:
    WebHaptics();
    void PlaySuccess() override;
    bool Available() const override { return _available; }

private:
    bool _available = false;
};

}  // namespace engine::web
