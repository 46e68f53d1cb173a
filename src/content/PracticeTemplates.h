#pragma once
#include "engine/Template.h"

namespace engine {
class Object;
}  // namespace engine

namespace content {

// The result of a level replayed for practice, over the level it ended.
engine::Template MakePracticeResultTemplate();
// The level select over the menu: the won levels, each replayed for practice.
engine::Object* OpenLevelSelect();

}  // namespace content
