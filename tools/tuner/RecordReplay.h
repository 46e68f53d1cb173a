#pragma once
#include <iosfwd>
#include <string>

namespace engine {
class Engine;
}  // namespace engine

// `--replay FILE`: plays a level record (a file the game exported) again headless through
// the real level, with the game's design data and word lists already prepared, and prints
// how it ended and a fingerprint of its final state. Returns the exit code: 0 when every
// action did as recorded, 1 when the record cannot be read, was made with other data, or
// holds an action that takes no effect at its time.
int ReplayRecordFile(const std::string& path, const std::string& assetsDir, std::ostream& out, std::ostream& err);

// A world of its own for a replay: the real level scene, a store that is not the player's,
// and no sound. The design data and the word lists must be prepared beforehand.
void SetUpReplayWorld(engine::Engine& world, const std::string& assetsDir);
