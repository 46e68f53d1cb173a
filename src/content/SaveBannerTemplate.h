#pragma once

namespace engine {
class Object;
}

namespace content {

// The small strip at the foot of the screen saying that progress is not being saved, on its
// own canvas above the level and the menu; hidden while saves reach the disk.
engine::Object* MakeSaveBanner(engine::Object* parent);

}  // namespace content
