/*
 * Captures the live level into the saved store as it is played. OnCreated copies the saved state
 * before the level uses it, Begin adds seeds and hashes once they exist and opens the record, Took
 * appends each action with its tick and phase, and End fixes the outcome and the state's hash.
 * `_writing` decides whether the store is touched; clock and ending are kept either way, so a
 * quiet recorder still has an ending to compare. Begin may be reached first from OnStart, Took or
 * End, and opens the record once.
 */
#include "record/LevelRecorder.h"

#include <algorithm>
#include <limits>

#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "flow/GameManager.h"
#include "record/EndState.h"
#include "record/GameVersion.h"
#include "words/GameDictionary.h"
#include "words/WordLists.h"

namespace {
// Each world's own, so a level replayed beside the live one neither writes the player's
// record nor takes the live recorder's place.
struct RecorderSlot {
    bool nextQuiet = false;
    engine::Ref<LevelRecorder> instance;
};
bool& NextQuiet() { return engine::WorldLocal<RecorderSlot>().nextQuiet; }
engine::Ref<LevelRecorder>& InstanceSlot() { return engine::WorldLocal<RecorderSlot>().instance; }

// The store gives 64-bit integers and the record keeps 32 bits, so a value out of range is pinned
// to the nearest limit: 3,000,000,000 becomes 2,147,483,647 instead of wrapping round to a
// negative.
int32_t SavedInt(const char* key) {
    const int64_t v = engine::Saved().Get(key, 0);
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

void LevelRecorder::KeepNextLevelQuiet() { NextQuiet() = true; }
engine::Ref<LevelRecorder> LevelRecorder::Instance() { return InstanceSlot(); }

void LevelRecorder::OnCreated() {
    InstanceSlot() = this;
    _writing = !NextQuiet();
    // The request is used up here, so it quiets one recorder and not the level after it.
    NextQuiet() = false;
    _start.gameVersion = GameVersion::Current();
    _start.level = GameData::NextLevelNumber();
    _start.coins = GameData::TotalPlayerCurrency();
    _start.letterTurn = SavedInt(GameData::LAST_STARTING_LETTER_USED_KEY);
    _start.reducedMotion = GameSettings::ReduceMotion();
    _start.clock = engine::Time().time;
    _clock.Start();
    if (_writing) PlayerActions::Listen(this);
}

// The level is built by now: its seeds are settled.
bool LevelRecorder::Begin() {
    // A repeated call only answers whether recording is on; opening the record again would start a
    // second one for the same level.
    if (_begun || !_writing) return _writing;
    _begun = true;
    GameManager* manager = GameManager::Instance().Get();
    GameDictionary* dictionary = GameDictionary::Instance().Get();
    if (!manager || !dictionary || !manager->designData) {
        _writing = false;
        return false;
    }
    _start.seeds = manager->Streams().Seeds();
    if (const auto& daily = manager->Daily()) {
        _start.level = daily->deal.level;
        _start.daily = daily->deal.date;
        _start.letterTurn = daily->letterTurn;
        _start.practice = !daily->counted;
    }
    if (manager->IsPractice()) {
        _start.level = manager->CurrentLevelAsInt();
        _start.practice = true;
    }
    _start.designHash = manager->designData->sourceHash;
    _start.wordsHash = dictionary->Lists().AllWordsHash();
    _start.commonWordsHash = dictionary->Lists().CommonWordsHash();
    // A replay multiplies ticks by this step, so when the clock has no positive step yet, the
    // current frame's unscaled length is taken.
    _start.step = _clock.Step() > 0 ? _clock.Step() : engine::Time().unscaledDeltaTime;
    _store.emplace(engine::Saved());
    _store->Begin(_start);
    return true;
}

void LevelRecorder::GoOnRecording() {
    if (_writing) return;
    _writing = true;
    // Marks the record as already opened, so that the next action goes through Begin without
    // starting another.
    _begun = true;
    _store.emplace(engine::Saved());
    PlayerActions::Listen(this);
    // The replay may have come to the ending the kill cut off before it was written.
    if (_outcome != LevelRecord::Outcome::Playing) _store->SetOutcome(_outcome, _endHash);
}

void LevelRecorder::OnStart() {
    _clock.Follow();
    Begin();
}

void LevelRecorder::OnUpdate() {
    // A quiet recorder passes over a clock that lost its step, as it has no record to drop.
    if (!_clock.Follow() && _writing) return GiveUpRecording("its frames changed length");
    GameManager* manager = GameManager::Instance().Get();
    if (manager && manager->state == GameManager::GameState::Finished) End(LevelRecord::Outcome::Won);
}

void LevelRecorder::OnDestroyed() {
    // Another listener may have taken the place since, and must keep it.
    if (PlayerActions::Current() == this) PlayerActions::Listen(nullptr);
}

void LevelRecorder::Took(Action::Kind kind, int row, int slot) {
    // The ending is decided before the test of `_writing`, because a replay reads it from a
    // recorder that writes nothing.
    if (kind == Action::Kind::Restart) End(LevelRecord::Outcome::Restarted);
    if (kind == Action::Kind::GiveUp) End(LevelRecord::Outcome::Lost);
    if (!_writing) return;
    if (!_clock.Follow()) return GiveUpRecording("its frames changed length");
    if (!Begin()) return;
    // Both upper bounds are inclusive. One action that cannot be held costs the whole record,
    // since a replay with a gap in it would go another way.
    if (row < 0 || slot < 0 || row > Action::kMostRows || slot > Action::kMostSlots)
        return GiveUpRecording("an action named a place no record can hold");
    Action a;
    a.tick = _clock.Tick();
    a.phase = _clock.PhaseNow();
    a.kind = kind;
    a.row = row;
    a.slot = slot;
    _store->Append(a);
    if (_outcome != LevelRecord::Outcome::Playing && (kind == Action::Kind::Restart || kind == Action::Kind::GiveUp))
        _store->SetOutcome(_outcome, _endHash);
}

// The level's state as it ended, before the ending's own work (the restart, the retry)
// runs; written after the action that ended it.
void LevelRecorder::End(LevelRecord::Outcome outcome) {
    // The first ending stands: a restart after a win leaves Won and its hash in place, and Took
    // then writes Won again.
    if (_outcome != LevelRecord::Outcome::Playing) return;
    _outcome = outcome;
    _endHash = EndState::OfLiveLevel().hash;
    // A win has no action of its own to follow, so it is written at once; the other endings wait
    // until Took has appended theirs.
    if (_writing && outcome == LevelRecord::Outcome::Won && Begin()) _store->SetOutcome(outcome, _endHash);
}

void LevelRecorder::GiveUpRecording(const char* why) {
    _writing = false;
    // With no store open, this recorder has started no record, and the newest one is an earlier
    // level's, so it is left alone.
    if (_store) _store->DropNewest();
    _store.reset();
    engine::Log().Warning(std::string("this level is no longer recorded: ") + why);
}
