/*
 * Plays a record back against a live level and keeps the first difference as the fault. Run goes
 * through it in one loop, while Begin and StepFrame spread it over the caller's frames; both build
 * the level, hook the frames and step the world. ActAt walks the recorded actions with the cursor
 * `_next`, Apply makes the game's own call, and the game answers through Took, which confirms the
 * action or fails the replay. The record is held by reference, so it must outlive the replay.
 */
#include "record/LevelReplay.h"

#include <algorithm>
#include <cstdio>

#include "cards/DraggableCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "cards/TouchableEmptySlot.h"
#include "daily/DailyDate.h"
#include "daily/DailyPlay.h"
#include "daily/DailyRecords.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "flow/CurrentLevel.h"
#include "flow/GameCanvas.h"
#include "flow/GameElements.h"
#include "flow/LevelPractice.h"
#include "flow/GameManager.h"
#include "flow/LevelKeys.h"
#include "record/CardLedger.h"
#include "record/LevelRecorder.h"
#include "record/ReplayKeys.h"
#include "ui/GameOverUI.h"
#include "words/GameDictionary.h"
#include "words/WordLists.h"

namespace {

// A level no one plays for longer: a record past it is refused rather than run for hours.
constexpr double kLongestLevelSeconds = 6 * 3600.0;
// After the last action, how long the level may take to come to its end (the winning
// word's check, the game-over screen giving up by itself).
constexpr double kSettleSeconds = 5.0;
// A level in play with no card left anywhere must end by then, replayed as played.
constexpr double kEndsWithinSeconds = 3.0;

std::string Hex(uint64_t v) {
    // Sixteen hex digits and the closing zero.
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(v));
    return s;
}

GameOverUI* LiveGameOver() {
    for (engine::Object* root : engine::World().Roots())
        if (auto* screen = root->FindInDescendants<GameOverUI>()) return screen;
    return nullptr;
}

// Null for a row or slot outside the level's range. A recorded tap there then makes no call, and
// Apply reports it as an action without effect.
PlayerCardEmptySlot* SlotAt(const GameElements& level, int row, int slot) {
    if (row < 0 || row >= static_cast<int>(level.incompleteWords.size())) return nullptr;
    IncompleteWord* r = level.incompleteWords[static_cast<size_t>(row)].Get();
    if (!r || slot < 0 || slot >= r->MaxLength()) return nullptr;
    return r->EmptyCardSlots()[static_cast<size_t>(slot)].Get();
}

DraggableCard* DraggedCard(const GameElements& level) {
    engine::Canvas* canvas = level.gameCanvas.Get();
    if (!canvas) return nullptr;
    for (auto* drag : canvas->object().FindAllInDescendants<DraggableCard>())
        if (drag->IsDragging()) return drag;
    return nullptr;
}

}  // namespace

// A record holds seeds and not the cards dealt from them, so with other data the same seeds could
// give another level. The hashes are compared before anything is built.
std::optional<std::string> LevelReplay::MismatchWithData(const LevelRecord& r) {
    const GameDictionary* dictionary = GameDictionary::Instance().Get();
    const uint64_t design = GameDesignData::Get().sourceHash;
    if (r.designHash != design)
        return "the record was made with other design data (" + Hex(r.designHash) + ", not " + Hex(design) + ")";
    if (!dictionary) return std::string("no word lists are loaded to play the record with");
    const WordLists& lists = dictionary->Lists();
    if (r.wordsHash != lists.AllWordsHash() || r.commonWordsHash != lists.CommonWordsHash())
        return std::string("the record was made with other word lists");
    return std::nullopt;
}

LevelReplay::LevelReplay(const LevelRecord& record) : _record(record) {}
LevelReplay::~LevelReplay() = default;

LevelReplay::Result LevelReplay::Play(engine::Engine& world, const LevelRecord& record, int levelScene,
                                      const AfterAction& afterAction) {
    if (auto mismatch = MismatchWithData(record)) return {*mismatch, {}, 0};
    // The last action's tick stands for the length: tick 60,000 at a step of 0.02 is 1,200
    // seconds, within the 21,600 allowed. A record without actions counts as 0.
    const double seconds = static_cast<double>(record.actions.empty() ? 0 : record.actions.back().tick) * record.step;
    if (seconds > kLongestLevelSeconds)
        return {"the record's last action comes after more than six hours of play", {}, 0};
    LevelReplay replay(record);
    replay._afterAction = afterAction;
    return replay.Run(world, levelScene);
}

void LevelReplay::SetUpStart() const {
    GameSettings::SetReduceMotion(_record.reducedMotion);
    // The daily is tested first because an uncounted daily has `practice` set as well, and would
    // otherwise be set up as a practice of a campaign level.
    if (!_record.daily.empty()) return SetUpDaily();
    if (_record.practice) return SetUpPractice();
    // The level to play follows from the number finished: for a record of level 5, four are saved
    // as finished.
    GameData::SetLevelsFinished(_record.level - 1);
    GameData::SetTotalPlayerCurrency(_record.coins);
    engine::Saved().Set(GameData::LAST_STARTING_LETTER_USED_KEY, _record.letterTurn);
    RuleStreams::UseForNextLevel(_record.seeds);
    LevelRecorder::KeepNextLevelQuiet();
}

// A daily leaves the campaign's progress alone, also when it is resumed on the player's own
// save: it is dealt from the record's seeds and its own turn of first letters, and counts
// only as the attempt of its day still in progress. The coins are those it started with
// (its end state shows them), which a daily never changes.
void LevelReplay::SetUpDaily() const {
    GameData::SetTotalPlayerCurrency(_record.coins);
    DailyPlaying playing;
    playing.day = *DailyDate::Parse(_record.daily);
    playing.deal = {_record.daily, _record.level, _record.seeds.rows};
    playing.letterTurn = _record.letterTurn;
    playing.replayed = true;
    playing.counted = !_record.practice && DailyRecords(engine::Saved()).AttemptInProgress() == playing.day;
    DailyPlay::PlayNext(playing);
    RuleStreams::UseForNextLevel(_record.seeds);
    LevelRecorder::KeepNextLevelQuiet();
}

// A practice replay is dealt as the level select deals it, from the campaign's turn of first
// letters (which it puts back), and leaves the campaign where it stands: on the player's own
// save that is where it stood when the replay began.
void LevelReplay::SetUpPractice() const {
    GameData::SetTotalPlayerCurrency(_record.coins);
    // Set only when it differs, so a save that never held the turn does not gain one.
    if (engine::Saved().Get(GameData::LAST_STARTING_LETTER_USED_KEY, 0) != _record.letterTurn)
        engine::Saved().Set(GameData::LAST_STARTING_LETTER_USED_KEY, _record.letterTurn);
    LevelPractice::PlayNext(_record.level);
    RuleStreams::UseForNextLevel(_record.seeds);
    LevelRecorder::KeepNextLevelQuiet();
}

// The keys' actions happen at the level's keys, in its updates: the driver sits right
// after them.
void LevelReplay::PlaceKeysDriver() {
    GameManager* manager = GameManager::Instance().Get();
    CurrentLevel* level = manager ? manager->CurrentLevel() : nullptr;
    if (!level) return;
    LevelKeys* keys = level->object().FindInDescendants<LevelKeys>(true);
    // Without a keys object the driver goes on the level itself, so the actions of that phase
    // still get their turn.
    engine::Object& place = keys ? keys->object() : level->object();
    _keys = place.AddComponent<ReplayKeys>();
    _keys->replay = this;
}

// A level that goes on being played (resumed) must not call back into a replay that is over.
void LevelReplay::RemoveKeysDriver(engine::Engine& world) {
    if (ReplayKeys* keys = _keys.Get()) {
        // The way back is cut before the destruction is asked for, so it does not matter how soon
        // the driver really goes.
        keys->replay = nullptr;
        world.Destroy(keys);
    }
}

// Builds the record's level in `world` and starts listening to it; false (with the fault)
// when the level cannot be built.
bool LevelReplay::BuildLevel(engine::Engine& world, int levelScene) {
    // The starting state and the clock must be set before the scene loads, because the level is
    // built from them and its recorder reads them as it is created.
    SetUpStart();
    world.clock().time = _record.clock;
    world.clock().timeScale = 1;
    world.LoadSceneNow(levelScene);
    if (!GameManager::LiveElements()) {
        Fail("the level of the record could not be built");
        return false;
    }
    // The new level's recorder was told to be quiet and did not take the listener's place. Whoever
    // holds it now is remembered, and gets it back in StopListening.
    _listenerBefore = PlayerActions::Current();
    PlayerActions::Listen(this);
    PlaceKeysDriver();
    _clock.Start();
    return true;
}

void LevelReplay::HookFrames(engine::Engine& world) {
    // The clock follows first, so that ActAt compares the actions with the frame now beginning and
    // not with the one before.
    world.SetFrameHooks({[this] {
                             _clock.Follow();
                             ActAt(Action::Phase::Input);
                         },
                         [this] { ActAt(Action::Phase::Release); }});
    ActAt(Action::Phase::Held);  // before the first frame: a restart at once, say
}

LevelReplay::Result LevelReplay::Run(engine::Engine& world, int levelScene) {
    Result result;
    // BuildLevel fails before it listens or places the driver, so there is nothing to take down
    // here.
    if (!BuildLevel(world, levelScene)) {
        result.fault = _fault;
        return result;
    }
    // Counted from the level's own start. If this stayed 0 and the record's clock stood at 500,
    // the first frame without a card would already look 500 seconds late.
    _lastCardSeenAt = world.clock().time;
    _ledger = std::make_unique<CardLedger>(world, CardLedger::Options{.settled = false});
    _ledger->Observe();
    HookFrames(world);
    // At a step of 0.02 this comes to 250 frames.
    const int64_t settleFrames = static_cast<int64_t>(kSettleSeconds / _record.step);
    int64_t settled = 0;
    // `settled` is counted only once the actions are done and no ending has been noted, so the
    // wait begins after the last action. A noted ending stops the loop without it.
    while (_fault.empty() && !(Done() && (_end || ++settled > settleFrames))) {
        world.Frame(_record.step, _record.step);
        _clock.Follow();
        // The ending and the books are looked at before the Held actions, since a restart among
        // those replaces the level. An action done in Held is therefore checked after the next
        // frame.
        NoteEnding();
        CheckItCanEnd(world.clock().time);
        CheckBooks();
        ActAt(Action::Phase::Held);
    }
    // The frame hooks hold `this`, and the replay made in Play is a local that is gone when the
    // call returns.
    StopListening(world);
    result.frames = _clock.Tick();
    // With no ending noted, the state is read from the level as it stands after the wait.
    result.end = _end ? *_end : EndState::OfLiveLevel();
    result.blackouts = _ledger->BlackoutsInAllLevels();
    result.extraCards = _ledger->ExtraCards();
    result.booksBroken = _booksBroken;
    result.fault = _fault;
    // A fault met on the way is kept; the ends are compared only when there was none.
    if (result.fault.empty()) result.fault = DifferenceFromRecord(result.end);
    return result;
}

void LevelReplay::CheckBooks() {
    _ledger->Observe();
    if (!_lastAction || !_fault.empty()) return;
    const Action& a = *_lastAction;
    // Cleared so that the next frame does not check the same action again. Several actions in one
    // frame share one check, and a fault names the last of them.
    _lastAction = nullptr;
    if (_afterAction) _afterAction(a);
    std::string faults;
    for (const std::string& fault : _ledger->Check()) faults += (faults.empty() ? "" : "; ") + fault;
    if (faults.empty()) return;
    Fail(Where(a) + "after " + Say(a) + ", " + faults);
    _booksBroken = true;
}

std::unique_ptr<LevelReplay> LevelReplay::Begin(engine::Engine& world, const LevelRecord& record, int levelScene,
                                                size_t upTo) {
    // A replay that cannot start is still returned, never null: its fault makes Stopped true, and
    // the caller reads the reason from Fault.
    std::unique_ptr<LevelReplay> replay(new LevelReplay(record));
    // Limited to the record's length, so a larger `upTo` means the whole record and Done can still
    // be reached.
    replay->_stopAt = std::min(upTo, record.actions.size());
    if (auto mismatch = MismatchWithData(record)) {
        replay->Fail(*mismatch);
        return replay;
    }
    if (!replay->BuildLevel(world, levelScene)) return replay;
    replay->HookFrames(world);
    // With `upTo` at 0, or when HookFrames already did every wanted action, no frame needs to be
    // run before the level is handed over.
    if (replay->Done()) replay->StopListening(world);
    return replay;
}

void LevelReplay::StepFrame(engine::Engine& world) {
    // Once stopped, the frames belong to the caller, and a further call must not move the world.
    if (Stopped()) return;
    world.Frame(_record.step, _record.step);
    _clock.Follow();
    ActAt(Action::Phase::Held);
    // Stops in the frame of the last wanted action, with no time to settle, so the caller takes
    // the level over as that action left it. The books are not kept on this path.
    if (Done() || !_fault.empty()) StopListening(world);
}

void LevelReplay::StopListening(engine::Engine& world) {
    // A second call would clear hooks and replace a listener that the caller may have set since
    // the first.
    if (_stopped) return;
    _stopped = true;
    world.SetFrameHooks({});
    PlayerActions::Listen(_listenerBefore);
    RemoveKeysDriver(world);
}

void LevelReplay::CheckItCanEnd(double now) {
    const GameManager* manager = GameManager::Instance().Get();
    const GameElements* level = GameManager::LiveElements();
    const PlayerCardPack* pack = level ? level->playerCardPack.Get() : nullptr;
    // Any frame that has a card left, or is not in play, starts the wait anew, so only an unbroken
    // stretch counts: last seen at 40.0, the level fails once the clock is past 43.0.
    if (!manager || !pack || !manager->IsInPlay() || pack->AnyCardLeftToPlay()) {
        _lastCardSeenAt = now;
        return;
    }
    if (now - _lastCardSeenAt > kEndsWithinSeconds) Fail("no card is left to play and the level has not ended");
}

// The level's ending as its recorder saw it, taken as soon as the recorder decides it: a
// restart builds the next level before the frame is out.
void LevelReplay::NoteEnding() {
    const LevelRecorder* recorder = LevelRecorder::Instance().Get();
    if (_end || !recorder || recorder->Outcome() == LevelRecord::Outcome::Playing) return;
    _end = EndState::OfLiveLevel();
    // The result and the hash come from the recorder, which took them at the ending itself, just
    // as the recorded ones were taken. The cast needs both enums to number the endings alike.
    _end->result = static_cast<EndState::Result>(recorder->Outcome());
    _end->hash = recorder->EndHash();
}

std::string LevelReplay::DifferenceFromRecord(const EndState& end) const {
    // A record broken off in play has no ending to compare, so it passes on its actions alone.
    if (_record.outcome == LevelRecord::Outcome::Playing) return {};
    if (static_cast<int>(end.result) != static_cast<int>(_record.outcome))
        return std::string("the record says the level was ") + LevelRecord::Name(_record.outcome) +
               ", but played again it was " + EndState::Name(end.result);
    if (end.hash != _record.endHash)
        return "played again, the level ends in another state (" + Hex(end.hash) + ", not the recorded " +
               Hex(_record.endHash) + ")";
    return {};
}

void LevelReplay::ActAt(Action::Phase phase) {
    // Does every action due at this moment and leaves later ones waiting. At tick 120, an action
    // of tick 121 or of a later phase of 120 returns here untouched, while one of tick 119 was
    // missed and fails the replay.
    const int64_t tick = _clock.Tick();
    while (_fault.empty() && !Done()) {
        const Action& a = _record.actions[_next];
        if (a.tick > tick || (a.tick == tick && a.phase > phase)) return;
        if (a.tick < tick || a.phase < phase) {
            Fail(Where(a) + "the game never came to the moment of " + Say(a) +
                 " (its actions are out of order, or the level ended before it)");
            return;
        }
        if (!Apply(a)) return;
    }
}

bool LevelReplay::Apply(const Action& a) {
    GameElements* level = GameManager::LiveElements();
    if (!level) {
        Fail(Where(a) + "there is no level left for " + Say(a));
        return false;
    }
    PlayerCardPack* pack = level->playerCardPack.Get();
    if (beforeAction) beforeAction(_next);
    // While this is set, Took reads what the game reports as the answer to this action, and not as
    // something the game did on its own.
    _applying = &a;
    // Cleared for each action, so that the answer to an earlier one cannot confirm it.
    _tookEffect = false;
    using Kind = Action::Kind;
    // Where the slot, card, pack or screen is absent no call is made, and the missing answer shows
    // below as an action without effect.
    switch (a.kind) {
        case Kind::Tap:
            if (PlayerCardEmptySlot* slot = SlotAt(*level, a.row, a.slot))
                if (auto* tap = slot->GetComponent<TouchableEmptySlot>()) tap->Tap();
            break;
        case Kind::Pick:
            if (PlayerCardEmptySlot* hand = pack ? pack->EmptySlot() : nullptr)
                if (PlayerCard* card = hand->CurrentCard())
                    if (auto* drag = card->GetComponent<DraggableCard>(); drag && drag->enabled()) drag->PickUp();
            break;
        case Kind::Drop:
        case Kind::Home:
            // Going home is letting go onto no slot. The card is found by its being dragged, so an
            // earlier pick-up must still be in progress.
            if (DraggableCard* drag = DraggedCard(*level))
                drag->LetGoOnto(a.kind == Kind::Drop ? SlotAt(*level, a.row, a.slot) : nullptr);
            break;
        case Kind::Deck:
            if (pack) pack->OnDeckPressed();
            break;
        case Kind::Joker:
            if (pack) pack->BuyJoker();
            break;
        case Kind::Undo:
            if (pack) pack->UndoLastPlacement();
            break;
        case Kind::Cards:
            if (GameOverUI* screen = LiveGameOver()) screen->BuyCardsPressed();
            break;
        case Kind::GiveUp:
            if (GameManager* manager = GameManager::Instance().Get(); manager && manager->IsDaily())
                manager->GiveUpDaily();
            else if (GameOverUI* screen = LiveGameOver())
                screen->RetryPressed();
            break;
        case Kind::Restart:
            if (auto* canvas = level->gameCanvas ? level->gameCanvas->GetComponent<GameCanvas>() : nullptr)
                canvas->RestartLevel();
            break;
        // The row carries the setting here: 1 turns reduced motion on, any other value turns it
        // off.
        case Kind::Motion: GameSettings::SetReduceMotion(a.row == 1); break;
    }
    // A restart may have replaced the level by now, so `level` and `pack` must not be used from
    // here on.
    _applying = nullptr;
    // Took has already told what the game did instead, which says more than the line about no
    // effect.
    if (!_fault.empty()) return false;
    if (!_tookEffect) {
        Fail(Where(a) + Say(a) + " is not possible then: it takes no effect");
        return false;
    }
    // Kept until CheckBooks has looked at the frame; it points into the record's own list of
    // actions.
    _lastAction = &a;
    ++_next;
    return true;
}

void LevelReplay::Took(Action::Kind kind, int row, int slot) {
    if (!_fault.empty()) return;
    Action done;
    done.kind = kind;
    // A kind that names no place is compared with 0 for row and slot, whatever came with the call;
    // a motion change keeps its row, which holds the setting.
    done.row = Action::NamesPlace(kind) || kind == Action::Kind::Motion ? row : 0;
    done.slot = Action::NamesPlace(kind) ? slot : 0;
    if (_applying) {
        // The moment is copied from the action being done, so only kind and place decide the
        // match. `_tookEffect` lets one answer through, and a second report from the same call
        // fails even if it is identical.
        done.tick = _applying->tick;
        done.phase = _applying->phase;
        if (done == *_applying && !_tookEffect) {
            _tookEffect = true;
            TellRecorder(done);
            return;
        }
        Fail(Where(*_applying) + Say(*_applying) + " did " + Say(done) + " instead");
        return;
    }
    // The game acting on its own: it must have done the same when the record was made.
    _clock.Follow();
    done.tick = _clock.Tick();
    done.phase = _clock.PhaseNow();
    // An action of the game's own must match the next recorded one in every field, tick and phase
    // included. The cursor then steps over it, so that ActAt does not do it a second time.
    if (!Done() && _record.actions[_next] == done) {
        _lastAction = &_record.actions[_next];
        ++_next;
        TellRecorder(done);
        return;
    }
    Fail(Where(done) + "the game did " + Say(done) + " on its own" +
         (Done() ? std::string(" after the record's last action")
                 : ", where the record has " + Say(_record.actions[_next])));
}

void LevelReplay::TellRecorder(const Action& a) {
    // The replay sits in the listener's place, so the recorder hears of actions only from here. A
    // restart or a giving up makes it decide the ending within this call, and NoteEnding picks
    // that up at once.
    if (LevelRecorder* recorder = LevelRecorder::Instance().Get()) recorder->Took(a.kind, a.row, a.slot);
    NoteEnding();
}

void LevelReplay::Fail(const std::string& fault) {
    // The first fault stays, since what goes wrong later may only follow from it.
    if (_fault.empty()) _fault = fault;
}

std::string LevelReplay::Where(const Action& a) const {
    return "frame " + std::to_string(a.tick) + " (" + std::string(Action::Name(a.phase)) + "): ";
}

std::string LevelReplay::Say(const Action& a) const {
    // Quotes the action as its kind's name, followed by row and slot where it names a place, or by
    // the setting alone for a motion change.
    std::string s(1, '"');
    s.append(Action::Name(a.kind));
    if (Action::NamesPlace(a.kind))
        s.append(" ").append(std::to_string(a.row)).append(" ").append(std::to_string(a.slot));
    if (a.kind == Action::Kind::Motion) s.append(" ").append(std::to_string(a.row));
    return s.append("\"");
}
