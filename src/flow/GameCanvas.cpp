#include "flow/GameCanvas.h"

#include "platform/Engine.h"

void GameCanvas::RestartLevel() { engine::World().LoadScene(engine::World().ActiveSceneBuildIndex()); }
