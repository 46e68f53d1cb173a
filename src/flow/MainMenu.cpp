#include "flow/MainMenu.h"

#include "platform/Engine.h"

void MainMenu::PlayPressed() { engine::World().LoadScene("Level"); }

void MainMenu::StatisticsPressed() { statisticsScreenPrefab.Instantiate(nullptr); }

void MainMenu::HowToPlayPressed() { howToPlayScreenPrefab.Instantiate(nullptr); }
