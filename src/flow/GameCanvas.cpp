#include "flow/GameCanvas.h"

#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "record/PlayerActions.h"

// After a win the finish screen must still come, after a loss the retry's own restart.
void GameCanvas::RestartLevel() {
    GameManager* manager = GameManager::Instance().Get();
    if (manager && !manager->IsInPlay()) return;
    PlayerActions::Took(Action::Kind::Restart);
    if (manager) manager->PracticeAgain();
    engine::World().LoadScene(engine::World().ActiveSceneBuildIndex());
}
