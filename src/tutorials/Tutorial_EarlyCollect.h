#pragma once
#include "tutorials/TutorialPopup.h"

// A popup hint with the same machinery as the joker hint. Nothing decides yet when it should
// appear: its poll runs in the level, but no situation starts it, and the set-up does not
// create it. StartTutorial is the way in once a start condition is chosen.
class Tutorial_EarlyCollect : public TutorialPopup {
public:
    static constexpr float kFirstPoll = 1.0f;
    static constexpr float kPollInterval = 0.2f;

    void ContinuePressed() override;
    // Marks the hint as started and runs its popup sequence.
    void StartTutorial();

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void CheckForTutorialStart();
    engine::Sequence Co_WaitAndStartTutorial();
    void CompleteTutorial();
};
