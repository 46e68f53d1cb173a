/*
 * Runs a popup hint from StartTutorial to the press on continue, which marks it as completed and
 * removes it. The triggered flag guards both the poll and the start.
 */
#include "tutorials/Tutorial_EarlyCollect.h"

#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "tutorials/TutorialSupport.h"

void Tutorial_EarlyCollect::OnCreated() { tutorials::SetShown(container.Get(), false); }

void Tutorial_EarlyCollect::OnStart() {
    CallRepeating(kFirstPoll, kPollInterval, [this] { CheckForTutorialStart(); });
}

void Tutorial_EarlyCollect::CheckForTutorialStart() {
    if (_isTutorialTriggered || !tutorials::InLevelScene()) return;
    // The place of the start test; no situation has been chosen to start this hint.
}

void Tutorial_EarlyCollect::StartTutorial() {
    if (_isTutorialTriggered) return;
    // Set before the sequence begins, so a second call during its waits cannot open the popup
    // twice.
    _isTutorialTriggered = true;
    StartSequence(Co_WaitAndStartTutorial());
}

engine::Sequence Tutorial_EarlyCollect::Co_WaitAndStartTutorial() { co_await Co_PauseAndShowPopup(nullptr); }

void Tutorial_EarlyCollect::ContinuePressed() { CompleteTutorial(); }

void Tutorial_EarlyCollect::CompleteTutorial() {
    // The popup sequence stopped the clock and nothing else in this class restarts it; without
    // this call the hold would outlast the hint.
    tutorials::RestartGameClock();
    GameData::SetIsTutorialEarlyCollectCompleted(true);
    engine::Destroy(&object());
}
