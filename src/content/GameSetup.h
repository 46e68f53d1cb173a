#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace content {

// Everything before the first frame: loads and checks <assetsDir>/design.json and the word
// lists, wires the templates, registers the scenes in build order ("Startup", "MainMenu",
// "Level") and builds the start-up scene. Returns 0; on bad design data or a missing word
// list it returns 2 with one message naming the fault, having saved nothing: the message goes
// into *fault when given (for the program to show the player), else to standard error.
// The engine's services (text resources, log, saved integers) must be set.
int SetUpGame(engine::Engine& engine, const std::string& assetsDir, std::string* fault = nullptr);

}  // namespace content
