#pragma once
#include <cstdint>

namespace engine {
class Object;
}  // namespace engine

namespace content {

// The archive of past dailies over the menu (or a daily's result), its days as they stand
// on `today`.
engine::Object* OpenDailyArchive(int32_t today);

}  // namespace content
