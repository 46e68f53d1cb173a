// Any text as design.json: the loader either gives a record or refuses with one
// DesignDataError naming the file; nothing else may come out of it. A record it gives
// must keep the level's sums in play inside 32 bits: the words a level needs, and the
// points a win of them earns.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "data/DesignDataLoader.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

void CheckSumsInPlay(const GameDesignData& record) {
    for (const LevelData& level : record.levels) {
        int64_t words = 0;
        for (int32_t target : level.targetCounts) words += target;
        if (words > kMax || words * int64_t{record.scorePerWord} > kMax) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        CheckSumsInPlay(DesignDataLoader::Parse(text, "design.json"));
    } catch (const DesignDataError& e) {
        if (std::string(e.what()).rfind("design.json", 0) != 0) std::abort();  // the message names the file
    }
    return 0;
}
