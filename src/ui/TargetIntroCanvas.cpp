/*
 * Destroys the container at start when the current level is 1 or lower.
 */
#include "ui/TargetIntroCanvas.h"

#include "flow/GameManager.h"
#include "engine/Engine.h"

void TargetIntroCanvas::OnStart() {
    auto manager = GameManager::Instance();
    if (manager && manager->CurrentLevelAsInt() <= 1 && container) engine::Destroy(container.Get());
}
