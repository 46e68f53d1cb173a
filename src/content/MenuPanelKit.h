#pragma once
// The frame every screen opened from the main menu shares: a dim over the menu, a centred
// card with the screen's title at its top and a Back button at its foot.
#include <string>

#include "engine/Math.h"

namespace engine {
class Object;
}

namespace content::menupanel {

// Above the menu and its save banner.
inline constexpr int kSortOrder = 30;
inline constexpr const char* kBack = "Back";

// The screen's root, carrying the MenuPanel its Back button closes.
engine::Object* Root(const std::string& name, engine::Object* parent);
// The card on the root, with the title and the Back button; returns the card, whose centre
// is its origin.
engine::Object* Card(engine::Object* root, engine::Vec2 size, const std::string& title);

}  // namespace content::menupanel
