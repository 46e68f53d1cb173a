#pragma once
#include <optional>

#include "engine/Component.h"
#include "record/LevelClock.h"
#include "record/LevelRecord.h"
#include "record/PlayerActions.h"
#include "record/RecordStore.h"

// Records the level as it is played into the saved store (RecordStore): where it started
// from when it is built, then every action as it takes effect, then how it ended. It sits
// in the level scene beside the level controller and must be created before it, so that
// it sees the saved state the controller builds the level from.
//
// A level whose clock leaves its fixed frame length cannot be played back frame for frame:
// its record is dropped, with a warning, and the level goes on unrecorded.
class LevelRecorder : public engine::Component, public PlayerActions::Listener {
public:
    // The next level built is not recorded (a record being played again).
    static void LeaveNextLevelUnrecorded();

    void Took(Action::Kind kind, int row, int slot) override;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    bool Begin();
    void SetOutcome(LevelRecord::Outcome outcome);
    void GiveUpRecording(const char* why);

    LevelRecord _start;
    LevelClock _clock;
    std::optional<RecordStore> _store;
    bool _recording = false;
    bool _begun = false;
    LevelRecord::Outcome _outcome = LevelRecord::Outcome::Playing;
};
