#include "flow/MainMenu.h"

#include "platform/Engine.h"

void MainMenu::PlayPressed() { engine::World().LoadScene("Level"); }
