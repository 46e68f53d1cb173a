#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "record/EndState.h"
#include "record/LevelClock.h"
#include "record/LevelRecord.h"
#include "record/PlayerActions.h"
#include "record/ReplayKeys.h"

namespace engine {
class Engine;
}  // namespace engine
class CardLedger;

// Plays a level record again, headless, through the real level: the level is built from
// the record's seeds and starting state, and its frames run one after another at the
// record's frame length. Each action is done at its frame and phase by the very call the
// game made when the player did it (a slot's tap, the drag's pick-up and let-go, the
// deck's press, the game-over screen's buttons...), and must take effect there as it did;
// an action the game took on its own (the game-over screen giving up for a player who
// cannot pay) must come where the record has it.
//
// Why frames and not seconds: a wait, a glide or a collection's lock ends on the first
// frame its time has passed, so the frame an action falls in decides what it meets. With
// the game clock moving in whole frames of one length (engine::FixedStep), the record's
// frame numbers name those moments exactly, and a replay that runs the same frames meets
// every one of them the same way, on any machine; times in seconds could not say on which
// side of a frame's end an action fell.
//
// After the frame of every action the level's books are checked (CardLedger): every card in
// exactly one place, no count below its floor. A broken rule fails the replay with one line.
class LevelReplay : public PlayerActions::Listener {
public:
    struct Result {
        std::string fault;  // empty when every action did as recorded
        EndState end;
        int64_t frames = 0;  // the level's frames run
        // What the level's books saw on the way (for a reader of the end state).
        int blackouts = 0;
        int extraCards = 0;
        // Whether the fault is the books' (a rule of the game broken, whatever the record
        // holds) rather than the record's.
        bool booksBroken = false;
    };
    // For tests of the checks themselves: called after each action has taken effect, before
    // the books are checked.
    using AfterAction = std::function<void(const Action&)>;

    // Whether the record was made with the data this game runs on (design data, both word
    // lists): nothing when it was, else the line that says what differs.
    static std::optional<std::string> MismatchWithData(const LevelRecord& record);

    // Plays the record in `world`, which must have the design data installed, the word
    // lists read and the level scene registered at `levelScene`. The world's saved store
    // is set to where the level started: give it a store of its own.
    static Result Play(engine::Engine& world, const LevelRecord& record, int levelScene,
                       const AfterAction& afterAction = {});

    // Step by step, for a caller that spreads the replay over its own frames and takes the
    // level over after the record's first `upTo` actions. Begin builds the level as Play
    // does (in `world`, which must be current whenever the replay is used); each StepFrame
    // runs one frame. Once Stopped, the level is left live and the replay no longer
    // listens, so the caller may play on in it. `beforeAction` (optional) is told the
    // index of each action just before it is done.
    static std::unique_ptr<LevelReplay> Begin(engine::Engine& world, const LevelRecord& record, int levelScene,
                                              size_t upTo);
    void StepFrame(engine::Engine& world);
    bool Stopped() const { return !_fault.empty() || _stopped; }
    const std::string& Fault() const { return _fault; }
    std::function<void(size_t)> beforeAction;

    ~LevelReplay() override;

    // From the frame hooks and the keys' place in the level's updates.
    void ActAt(Action::Phase phase);
    void Took(Action::Kind kind, int row, int slot) override;

private:
    explicit LevelReplay(const LevelRecord& record);
    Result Run(engine::Engine& world, int levelScene);
    void SetUpStart() const;
    void SetUpDaily() const;
    void SetUpPractice() const;
    void PlaceKeysDriver();
    bool BuildLevel(engine::Engine& world, int levelScene);
    void HookFrames(engine::Engine& world);
    void RemoveKeysDriver(engine::Engine& world);
    bool Done() const { return _next >= _stopAt; }
    void StopListening(engine::Engine& world);
    bool Apply(const Action& a);
    void Fail(const std::string& fault);
    std::string Where(const Action& a) const;
    std::string Say(const Action& a) const;
    void NoteEnding();
    // Fails the replay when the level stays in play with no card left to play in it.
    void CheckItCanEnd(double now);
    std::string DifferenceFromRecord(const EndState& end) const;
    void TellRecorder(const Action& a);
    // The books, once a frame; checked after a frame in which an action took effect.
    void CheckBooks();

    const LevelRecord& _record;
    engine::Ref<ReplayKeys> _keys;
    LevelClock _clock;
    size_t _next = 0;
    size_t _stopAt = _record.actions.size();
    bool _stopped = false;
    PlayerActions::Listener* _listenerBefore = nullptr;
    const Action* _applying = nullptr;
    bool _tookEffect = false;
    std::optional<EndState> _end;
    double _lastCardSeenAt = 0;
    std::string _fault;
    AfterAction _afterAction;
    std::unique_ptr<CardLedger> _ledger;
    const Action* _lastAction = nullptr;  // the last to take effect, until the books are checked
    bool _booksBroken = false;
};
