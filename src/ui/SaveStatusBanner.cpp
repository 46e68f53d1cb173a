/*
 * Checks on every frame whether saves reach the disk, and switches the banner only when its state
 * differs.
 */
#include "ui/SaveStatusBanner.h"

#include "engine/Engine.h"
#include "engine/Object.h"

void SaveStatusBanner::OnStart() { Refresh(); }

void SaveStatusBanner::OnUpdate() { Refresh(); }

void SaveStatusBanner::Refresh() {
    engine::Object* strip = banner.Get();
    if (!strip) return;
    const bool show = !engine::Saved().SavesReachDisk();
    if (strip->ActiveSelf() != show) strip->SetActive(show);
}
