#pragma once
#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "record/LevelClock.h"
#include "record/LevelRecord.h"
#include "record/PlayerActions.h"
#include "record/RecordStore.h"

// Records the level as it is played into the saved store (RecordStore): where it started
// from when it is built, then every action as it takes effect, then how it ended, with a
// fingerprint of the rules' state at that moment (EndState). It sits in the level scene
// beside the level controller and must be created before it, so that it sees the saved
// state the controller builds the level from (and, updating before it, sees each frame the
// level as the frame before left it).
//
// A replayed level has one too, kept quiet: it writes nothing, hears the actions from the
// replay, and decides the ending and its fingerprint at the same moment as the one that
// recorded, which the replay compares.
//
// A level whose clock leaves its fixed frame length cannot be played back frame for frame:
// its record is dropped, with a warning, and the level goes on unrecorded.
class LevelRecorder : public engine::Component, public PlayerActions::Listener {
public:
    // The next level built is recorded quietly (a record being played again).
    static void KeepNextLevelQuiet();
    // The recorder of the level scene now loaded.
    static engine::Ref<LevelRecorder> Instance();

    // After the level was played again on resume: from now on the recorder writes, going on
    // with the newest record (the one just played) rather than starting another.
    void GoOnRecording();

    void Took(Action::Kind kind, int row, int slot) override;
    LevelRecord::Outcome Outcome() const { return _outcome; }
    uint64_t EndHash() const { return _endHash; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    bool Begin();
    void End(LevelRecord::Outcome outcome);
    void GiveUpRecording(const char* why);

    LevelRecord _start;
    LevelClock _clock;
    std::optional<RecordStore> _store;
    bool _writing = false;
    bool _begun = false;
    LevelRecord::Outcome _outcome = LevelRecord::Outcome::Playing;
    uint64_t _endHash = 0;
};
