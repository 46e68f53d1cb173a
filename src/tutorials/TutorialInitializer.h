#pragma once
#include "engine/Component.h"
#include "engine/Template.h"

// Creates the hints the player has not finished yet, once, when the app starts. The hints
// then live across scene loads and each one watches for its own level or situation.
class TutorialInitializer : public engine::Component {
public:
    engine::Template tutorialBasicsPrefab;
    engine::Template tutorialJokerPrefab;
    engine::Template tutorialTargetPrefab;
    engine::Template tutorialUnknownWordPrefab;

    void SpawnUnfinishedTutorials();

protected:
    void OnCreated() override;
};
