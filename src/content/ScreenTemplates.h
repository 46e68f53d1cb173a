#pragma once
#include "engine/Template.h"

namespace content {

// The finish screen: a centred card over the dimmed screen with the level number, the
// "Words Found!" line, the words, the rank panel and a big "Next Level" button.
engine::Template MakeFinishCanvasTemplate();
// One word of the finish screen's list: a pill in the colour of the word's length.
engine::Template MakeWordFoundTemplate();
// The game-over screen: "Out of Cards!", the extra-cards offer with its price, "Retry".
engine::Template MakeGameOverCanvasTemplate();

}  // namespace content
