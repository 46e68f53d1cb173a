#pragma once
#include "engine/Math.h"
#include "engine/Template.h"

namespace content {

// The level object: CurrentLevel at its root, the game canvas with the HUD (level number,
// currency, progress bar), the rows point, the deck point and the target intro.
engine::Template MakeLevelTemplate();
// A full-screen fade with the states "FadeIn" and "FadeOut".
engine::Template MakeFadeCanvasTemplate();
// Confetti and a "Level Complete!" banner when a level is won.
engine::Template MakeWinParticlesTemplate();
// A feedback text: pops in; one that does not fly drifts up, fades and goes.
engine::Template MakeFloatingTextTemplate();
// The feedback text's rectangle, in canvas units; hints keep clear of it.
engine::Vec2 FloatingTextSize();

}  // namespace content
