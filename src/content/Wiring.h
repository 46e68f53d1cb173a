#pragma once

struct GameDesignData;

// Each owner of templates sets its own fields of the design record; SetUpGame calls these
// right after design.json is loaded and checked, before the record is installed.
namespace content {

// Cards, card slots, word rows, counters, the deck and the complete signs.
void WireCardTemplates(GameDesignData& design);
// The level template, its screens, the fade, the floating texts and the particle effects.
void WireLevelTemplates(GameDesignData& design);
// Whatever the tutorials need of the record.
void WireTutorialTemplates(GameDesignData& design);

}  // namespace content
