#include "flow/LevelPractice.h"

#include <algorithm>
#include <utility>

#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "engine/Engine.h"

namespace {
struct PracticeSlot {
    std::optional<int> next;
    std::optional<LevelPractice::Result> last;
};
PracticeSlot& Slot() { return engine::WorldLocal<PracticeSlot>(); }
}  // namespace

void LevelPractice::PlayNext(int level) { Slot().next = level; }
std::optional<int> LevelPractice::TakeNext() { return std::exchange(Slot().next, std::nullopt); }
const std::optional<int>& LevelPractice::PeekNext() { return Slot().next; }
void LevelPractice::SetLastResult(const Result& result) { Slot().last = result; }
const std::optional<LevelPractice::Result>& LevelPractice::LastResult() { return Slot().last; }

// Past the last level the campaign replays it with the count going on: the list stops at it.
std::vector<int> LevelPractice::WonLevels() {
    const int levels = static_cast<int>(GameDesignData::Get().levels.size());
    const int won = std::clamp(GameData::LevelsFinished(), 0, levels);
    std::vector<int> out;
    for (int level = 1; level <= won; ++level) out.push_back(level);
    return out;
}

std::string LevelPractice::BestKey(int level) { return "practicebest" + std::to_string(level); }

// Saved as cards left + 1, so a win with no card left is a best too.
std::optional<int> LevelPractice::BestCardsLeft(int level) {
    const int64_t v = engine::Saved().Get(BestKey(level), 0);
    if (v <= 0) return std::nullopt;
    return static_cast<int>(std::min<int64_t>(v - 1, 9999));
}

bool LevelPractice::KeepIfBetter(int level, int cardsLeft) {
    const std::optional<int> best = BestCardsLeft(level);
    if (best && *best >= cardsLeft) return false;
    engine::Saved().Set(BestKey(level), int64_t{std::max(0, cardsLeft)} + 1);
    return true;
}
