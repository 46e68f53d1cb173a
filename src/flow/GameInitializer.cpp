#include "flow/GameInitializer.h"

#include "data/GameData.h"
#include "engine/Engine.h"

void GameInitializer::OnCreated() { engine::Time().targetFrameRate = kTargetFrameRate; }

void GameInitializer::OnStart() {
    // Only 0 counts as new; any other stored value, even a negative one, opens the menu.
    engine::World().LoadScene(GameData::LevelsFinished() == 0 ? "Level" : "MainMenu");
}
