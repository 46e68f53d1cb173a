#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Template.h"

struct GameDesignData;

namespace content {

// Sets the word row, its counter, the nail, the collection marker, the particle burst and
// the complete signs on the design record.
void WireRowTemplates(GameDesignData& design);

// A word row: a centred horizontal layout of the counter and the slots.
engine::Template MakeIncompleteWordTemplate();
// The round badge left of a row: "1/3" and a ring filled in the row colour.
engine::Template MakeWordCountTemplate();
engine::Template MakeCardNailTemplate();
// The glow laid around each card of a word being collected.
engine::Template MakeCardCollectableTemplate();
// A short burst of small squares in the row colour.
engine::Template MakeCollectWordParticlesTemplate();

// Complete-sign styles the design file may name in completeSigns.
//   "ribbon"  a ribbon in the row's colour saying "Complete!"
//   "banner"  a plain rounded band in the row's colour saying "Complete!"
// The sign of entry i seals rows of i + 3 letters and takes their colour.
const std::vector<std::string>& CompleteSignStyles();
// The sign template for a style, a row colour and the length of the rows it seals; not set
// for an unknown style, so the design check names the entry.
engine::Template MakeCompleteSignTemplate(const std::string& style, engine::Color rowColor, int rowLength);

}  // namespace content
