#pragma once
#include <string>

namespace engine {
class Object;
}

namespace content {

// A strip near the foot of the screen with one line on it, over the level, for a few
// seconds: why the level the player left is not the one they find.
engine::Object* MakeResumeNotice(const std::string& line);

}  // namespace content
