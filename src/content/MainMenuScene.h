#pragma once

namespace content {

// The main menu: the game's name and a play control that opens the next level.
void BuildMainMenuScene();

}  // namespace content
