/*
 * Schedules the object's removal once, at start, so later changes to seconds have no effect.
 */
#include "effects/DestroySelfAfter.h"

#include "engine/Engine.h"

void DestroySelfAfter::OnStart() {
    CallAfter(seconds, [this] { DestroySelf(); });
}

void DestroySelfAfter::DestroySelf() { engine::Destroy(&object()); }
