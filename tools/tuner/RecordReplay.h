#pragma once
#include <iosfwd>
#include <string>

// `--replay FILE`: plays a level record (a file the game exported) again headless through
// the real level, with the game's design data and word lists already prepared, and prints
// how it ended and a fingerprint of its final state. Returns the exit code: 0 when every
// action did as recorded, 1 when the record cannot be read, was made with other data, or
// holds an action that takes no effect at its time.
int ReplayRecordFile(const std::string& path, const std::string& assetsDir, std::ostream& out, std::ostream& err);
