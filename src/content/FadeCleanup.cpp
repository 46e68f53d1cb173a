/*
 * Polls the object's animator on each update and destroys the object once "FadeIn" is current and
 * has stopped playing.
 */
#include "content/FadeCleanup.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Animator.h"

void FadeCleanup::OnUpdate() {
    auto* animator = GetComponent<engine::Animator>();
    if (animator && animator->CurrentState() == "FadeIn" && !animator->IsPlaying()) engine::Destroy(&object());
}
