#pragma once
#include <string>

namespace engine::web {

// What the page around the canvas shows and counts (see shell.html).
namespace BrowserPage {

// A fatal error: console.error, and the page shows it in place of the game.
void Fatal(const std::string& message);
// Something the player should know that does not stop the game: shown over it until
// dismissed, and written to the console as a warning.
void Notice(const std::string& message);
// A frame went on the canvas: window.lexideckFramesDrawn goes up by one, and
// window.lexideckReady turns true with the first.
void FrameDrawn();
// The loop ran the game (whether or not anything was drawn): window.lexideckGameRuns goes up by one.
void GameRan();
// The loop asked for its next run for this reason (a RestPace::Wake): window.lexideckWakes
// counts them by name (display, idle, due, never), for measuring a page at rest.
void WakeAsked(int why);
// A point of the start-up on the page's timeline (performance.mark "lexideck-<name>"), for
// the start-up bench and the browser's profiler to tell where the time goes.
void Mark(const char* name);

}  // namespace BrowserPage

}  // namespace engine::web
