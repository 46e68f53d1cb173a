/*
 * Prepares a daily's deal and hands it from whoever starts it to the level that plays it. Prepare
 * looks the day up in the rotation, PlayNext leaves the deal in the world's slot and TakeNext
 * removes it. The slot belongs to one world, while the result screen's template and the rotation
 * are shared by the whole process.
 */
#include "daily/DailyPlay.h"

#include "daily/DailyDate.h"
#include "daily/DailyRecords.h"
#include "data/GameDesignData.h"
#include "engine/Engine.h"

#include <utility>

namespace {
struct DailySlot {
    std::optional<DailyPlaying> next;
    std::optional<DailyResult> last;
};
DailySlot& Slot() { return engine::WorldLocal<DailySlot>(); }
}  // namespace

void DailyPlay::PlayNext(const DailyPlaying& playing) { Slot().next = playing; }

// Emptying the slot keeps the next level built from playing the same daily again.
std::optional<DailyPlaying> DailyPlay::TakeNext() { return std::exchange(Slot().next, std::nullopt); }

const std::optional<DailyPlaying>& DailyPlay::PeekNext() { return Slot().next; }

void DailyPlay::SetLastResult(const DailyResult& result) { Slot().last = result; }

const std::optional<DailyResult>& DailyPlay::LastResult() { return Slot().last; }

namespace {
engine::Template& ResultScreenSlot() {
    static engine::Template screen;
    return screen;
}
}  // namespace

void DailyPlay::SetResultScreen(engine::Template screen) { ResultScreenSlot() = std::move(screen); }
const engine::Template& DailyPlay::ResultScreen() { return ResultScreenSlot(); }

const DailyRotation::Read& DailyPlay::Rotation() {
    // The first call's outcome is kept, a fault included, so later calls do not load the file
    // again.
    static const DailyRotation::Read read = [] {
        engine::TextResources* text = engine::World().services().text.get();
        if (!text) return DailyRotation::Read{std::nullopt, std::string(DailyRotation::kFileName) + ": no assets"};
        return DailyRotation::Load(*text, static_cast<int>(GameDesignData::Get().levels.size()));
    }();
    return read;
}

std::optional<DailyPlaying> DailyPlay::Prepare(int32_t day, int32_t today, std::string* fault) {
    const DailyRotation::Read& read = Rotation();
    if (!read.rotation) {
        if (fault) *fault = read.fault;
        return std::nullopt;
    }
    DailyPlaying playing;
    playing.deal = read.rotation->DealFor(day);
    playing.day = day;
    playing.letterTurn = playing.deal.LetterTurn();
    // This only reads the books; nothing is counted yet. Today's daily, once begun or ended, is
    // dealt as practice.
    playing.counted = day == today && DailyRecords(engine::Saved()).StateOf(day) == DailyRecords::Day::Open;
    return playing;
}
