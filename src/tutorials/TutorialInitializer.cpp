/*
 * Sets the target frame rate and creates the tutorial hints at start-up, each from its own
 * template unless GameData marks it as completed.
 */
#include "tutorials/TutorialInitializer.h"

#include "data/GameData.h"
#include "engine/Engine.h"

namespace {

void SpawnKept(const engine::Template& hint, bool completed) {
    // An unset template is skipped in the same way as a finished hint, so a set-up without one of
    // them still starts.
    if (!hint || completed) return;
    if (engine::Object* o = hint.Instantiate(nullptr)) engine::World().KeepAcrossLoads(o);
}

}  // namespace

void TutorialInitializer::OnCreated() {
    engine::Time().targetFrameRate = 60;
    SpawnUnfinishedTutorials();
}

void TutorialInitializer::SpawnUnfinishedTutorials() {
    SpawnKept(tutorialBasicsPrefab, GameData::IsTutorialBasicsCompleted());
    SpawnKept(tutorialJokerPrefab, GameData::IsTutorialJokerCompleted());
    SpawnKept(tutorialTargetPrefab, GameData::IsTutorialTargetCompleted());
    SpawnKept(tutorialUnknownWordPrefab, GameData::IsTutorialUnknownWordCompleted());
}
