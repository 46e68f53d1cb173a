#pragma once
#include "engine/Template.h"

namespace content {

// The how-to-play page opened from the main menu: each rule beside a small scene built from
// the level's own card, slot, row counter and deck templates, then the keys.
engine::Template MakeHowToPlayScreenTemplate();

}  // namespace content
