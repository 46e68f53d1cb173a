/*
 * Hides the strip once it has been active for kShownSeconds, counted in unscaled time.
 */
#include "ui/ResumeNotice.h"

#include "engine/Engine.h"
#include "engine/Object.h"

void ResumeNotice::OnUpdate() {
    engine::Object* shown = strip.Get();
    if (!shown || !shown->ActiveSelf()) return;
    _shownFor += engine::Time().unscaledDeltaTime;
    if (_shownFor >= kShownSeconds) shown->SetActive(false);
}
