#pragma once
#include "engine/Template.h"

struct GameDesignData;

namespace content {

// Sets the deck and its backface on the design record.
void WireDeckTemplates(GameDesignData& design);

// The deck: the blank stack under its backface at the left (pressing it deals the next
// card), the hand slot at the right, the joker button above the stack.
engine::Template MakeCardPackTemplate();
// The deck's top face with the count of cards still to deal.
engine::Template MakeCardPackBackfaceTemplate();

}  // namespace content
