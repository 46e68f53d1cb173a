#pragma once
#include "engine/Template.h"

namespace content {

// The statistics screen opened from the main menu: one line per statistic, its name at the
// left and its value at the right, over the menu.
engine::Template MakeStatisticsScreenTemplate();

}  // namespace content
