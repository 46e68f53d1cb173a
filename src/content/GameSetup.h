#pragma once
#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace content {

// Everything before the first frame: loads and checks <assetsDir>/design.json and the word
// lists, wires the templates, registers the scenes in build order ("Startup", "MainMenu",
// "Level") and builds the start-up scene. Returns 0; on bad design data, a missing word
// list or lists that lack words some level's rows need, it returns 2 with one message
// naming the fault, having saved nothing: the message goes
// into *fault when given (for the program to show the player), else to standard error.
// The engine's services (text resources, log, saved integers) must be set.
int SetUpGame(engine::Engine& engine, const std::string& assetsDir, std::string* fault = nullptr);

// SetUpGame in its two steps, for a program that opens its saved progress only once the
// data is known to be good, so that bad data leaves no file behind. PrepareGame needs the
// text resources and the log, not the saved integers; it returns 0 or 2 and reports the
// fault as SetUpGame does.
int PrepareGame(engine::Engine& engine, const std::string& assetsDir, std::string* fault = nullptr);
// After PrepareGame returned 0: registers the scenes and builds the start-up scene.
void StartGame(engine::Engine& engine);
// After StartGame: deals the daily of `day` (days since 1970-01-01) at once, counted only
// when it is today's and the day is still open. Returns 0, or 2 with the rotation's fault
// (naming its file and line) when the rotation cannot be read.
int StartDaily(engine::Engine& engine, int32_t day, std::string* fault = nullptr);

}  // namespace content
