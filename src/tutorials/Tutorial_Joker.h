#pragma once
#include "tutorials/TutorialPopup.h"

struct GameDesignData;

// Shown the first time the deck offers a joker: the game pauses and a popup explains it.
class Tutorial_Joker : public TutorialPopup {
public:
    const GameDesignData* designData = nullptr;

    static constexpr float kFirstWait = 0.2f;  // game seconds after the button shows

    void ContinuePressed() override;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void CheckForTutorialStart();
    engine::Sequence Co_WaitAndStartTutorial();
    void CompleteTutorial();
};
