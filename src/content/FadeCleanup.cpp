/*
 * Checks the animator each frame and destroys its own object once the FadeIn state stops playing.
 */
#include "content/FadeCleanup.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/ui/Animator.h"

void FadeCleanup::OnUpdate() {
    auto* animator = GetComponent<engine::Animator>();
    if (animator && animator->CurrentState() == "FadeIn" && !animator->IsPlaying()) engine::Destroy(&object());
}
