#pragma once

namespace engine {
class Object;
}
class PauseMenu;

namespace content {

// The pause overlay of a level, on a canvas of its own above the level and its screens:
// the pause panel, the questions before leaving and the settings. Hidden until paused.
PauseMenu* BuildPauseOverlay(engine::Object* levelRoot);
// The round pause control in the level's top bar.
void BuildPauseControl(engine::Object* frame, PauseMenu* pause);

}  // namespace content
