#include "effects/EnableLerpScale.h"

#include "platform/Engine.h"
#include "platform/Object.h"

void EnableLerpScale::OnCreated() { startScale = rect().localScale; }

void EnableLerpScale::OnEnabled() { StartSequence(ScaleToDefault()); }

engine::Sequence EnableLerpScale::ScaleToDefault() {
    float elapsed = 0;
    while (elapsed < duration) {
        float t = engine::Clamp01(elapsed / duration);
        rect().localScale = startScale * t;
        elapsed += engine::Time().unscaledDeltaTime;
        co_await engine::WaitFrame{};
    }
    rect().localScale = startScale;
}
