#pragma once
#include "engine/Math.h"

namespace engine {
class Object;
}

namespace content {

// The rank progress panel (880 x 300 canvas units, plus the description bubble that opens
// below it on a new rank), centred on `parent`; move it with its anchored position.
// Any screen may hold one: it reads only the saved score and the design record.
// On a light card (the finish screen) the panel takes a tinted face so it stands out.
enum class RankPanelStyle { OnDark, OnLight };
engine::Object* MakeRankPanel(engine::Object* parent, RankPanelStyle style = RankPanelStyle::OnDark);
// The panel's own size, and how far its description bubble reaches below it once shown.
engine::Vec2 RankPanelSize();
float RankDescriptionDrop();

}  // namespace content
