#pragma once

namespace content {

// Builds the "Level" scene's objects.
void BuildLevelScene();

}  // namespace content
