/*
 * Packs a result into one sortable integer, clamping each figure so none spills into another.
 */
#include "server/RunResult.h"

#include <algorithm>

int64_t RunResult::RankKey() const {
    const auto clamp16 = [](int v) { return static_cast<int64_t>(std::clamp(v, 0, 0xffff)); };
    return (int64_t{won} << 40) | (clamp16(words) << 24) | (clamp16(cardsLeft) << 8) |
           (255 - std::clamp(jokers, 0, 255));
}
