#include "record/LevelRecorder.h"

#include <algorithm>
#include <limits>

#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "flow/GameManager.h"
#include "record/GameVersion.h"
#include "record/RecordStore.h"
#include "words/GameDictionary.h"
#include "words/WordLists.h"

namespace {
bool& NextUnrecorded() {
    static bool unrecorded = false;
    return unrecorded;
}

int32_t SavedInt(const char* key) {
    const int64_t v = engine::Saved().Get(key, 0);
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

void LevelRecorder::LeaveNextLevelUnrecorded() { NextUnrecorded() = true; }

void LevelRecorder::OnCreated() {
    _recording = !NextUnrecorded();
    NextUnrecorded() = false;
    if (!_recording) return;
    _start.gameVersion = GameVersion::Current();
    _start.level = GameData::NextLevelNumber();
    _start.coins = GameData::TotalPlayerCurrency();
    _start.letterTurn = SavedInt(GameData::LAST_STARTING_LETTER_USED_KEY);
    _start.reducedMotion = GameSettings::ReduceMotion();
    _start.clock = engine::Time().time;
    _clock.Start();
    PlayerActions::Listen(this);
}

// The level is built by now: its seeds are settled.
bool LevelRecorder::Begin() {
    if (_begun) return _recording;
    _begun = true;
    GameManager* manager = GameManager::Instance().Get();
    GameDictionary* dictionary = GameDictionary::Instance().Get();
    if (!manager || !dictionary || !manager->designData) {
        _recording = false;
        return false;
    }
    _start.seeds = manager->Streams().Seeds();
    _start.designHash = manager->designData->sourceHash;
    _start.wordsHash = dictionary->Lists().AllWordsHash();
    _start.commonWordsHash = dictionary->Lists().CommonWordsHash();
    _start.step = _clock.Step() > 0 ? _clock.Step() : engine::Time().unscaledDeltaTime;
    _store.emplace(engine::Saved());
    _store->Begin(_start);
    return true;
}

void LevelRecorder::OnStart() {
    if (!_recording) return;
    _clock.Follow();
    Begin();
}

void LevelRecorder::OnUpdate() {
    if (!_recording) return;
    if (!_clock.Follow()) return GiveUpRecording("its frames changed length");
    GameManager* manager = GameManager::Instance().Get();
    if (manager && manager->state == GameManager::GameState::Finished) SetOutcome(LevelRecord::Outcome::Won);
}

void LevelRecorder::OnDestroyed() {
    if (PlayerActions::Current() == this) PlayerActions::Listen(nullptr);
}

void LevelRecorder::Took(Action::Kind kind, int row, int slot) {
    if (!_recording) return;
    if (!_clock.Follow()) return GiveUpRecording("its frames changed length");
    if (!Begin()) return;
    if (row < 0 || slot < 0 || row > Action::kMostRows || slot > Action::kMostSlots)
        return GiveUpRecording("an action named a place no record can hold");
    Action a;
    a.tick = _clock.Tick();
    a.phase = _clock.PhaseNow();
    a.kind = kind;
    a.row = row;
    a.slot = slot;
    _store->Append(a);
    if (kind == Action::Kind::Restart) SetOutcome(LevelRecord::Outcome::Restarted);
    if (kind == Action::Kind::GiveUp) SetOutcome(LevelRecord::Outcome::Lost);
}

void LevelRecorder::SetOutcome(LevelRecord::Outcome outcome) {
    if (_outcome != LevelRecord::Outcome::Playing) return;
    _outcome = outcome;
    if (_store) _store->SetOutcome(outcome);
}

void LevelRecorder::GiveUpRecording(const char* why) {
    _recording = false;
    if (_store) _store->DropNewest();
    engine::Log().Warning(std::string("this level is no longer recorded: ") + why);
}
