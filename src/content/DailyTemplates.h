#pragma once
#include "engine/Template.h"

namespace engine {
class Object;
}  // namespace engine

namespace content {

// The daily's result screen, over a finished daily (it goes on to the menu).
engine::Template MakeDailyResultTemplate();
// The same screen over the menu, for a day already played (it only closes).
engine::Object* BuildDailyResultOverMenu(engine::Object* parent);

}  // namespace content
