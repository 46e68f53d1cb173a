#pragma once
#include "engine/Template.h"

namespace engine {
class Object;
}
struct GameDesignData;

namespace content {

// The hint templates. Each builds a root with its own canvas above the level, carrying
// one hint component; the set-up keeps the ones it spawns alive across scene loads.
engine::Template MakeTutorialBasicsTemplate();
engine::Template MakeTutorialTargetTemplate();
engine::Template MakeTutorialJokerTemplate();
engine::Template MakeTutorialUnknownWordTemplate();
// Ready for use, but nothing spawns it: no situation has been chosen to start it.
engine::Template MakeTutorialEarlyCollectTemplate();

// The hint set-up for the start-up scene: an object with TutorialInitializer carrying the
// templates wired by WireTutorialTemplates. Once per run; a second one would spawn twins.
engine::Object* AddTutorialInitializer(engine::Object* parent = nullptr);

// Shows every one-time hint again: their saved flags are cleared together, and the hints
// that finished in this run are made again, as at start-up.
void ResetHints();

// Sort orders of the hints' canvases. The hand and the hint lines sit just above the level,
// under its finish and game-over screens; the popups sit above those, below the fade.
inline constexpr int kTutorialLineSortOrder = 10;
inline constexpr int kTutorialPopupSortOrder = 60;

}  // namespace content
