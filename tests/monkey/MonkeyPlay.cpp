/*
 * Plays the game headless with gestures drawn from one seed and gathers whatever goes wrong. Run
 * repeats OneGesture, which looks at the game's state and picks a button, a card move or a wait;
 * these end in Press, MoveTo, Release or Idle, which advance the world through Frame. Frame lets
 * the card ledger observe and keeps the record of a level that has ended, and Run asks the ledger
 * for faults after each gesture. When the play ends without a fault, the kept records are replayed
 * in fresh worlds. Setup and gestures draw from the same generator, so adding, dropping or
 * reordering a draw changes what a seed plays.
 */
#include "monkey/MonkeyPlay.h"

#include <array>
#include <cstdio>
#include <memory>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "content/GameSetup.h"
#include "content/LevelScene.h"
#include "data/GameData.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "monkey/CarefulChoice.h"
#include "record/LevelReplay.h"
#include "record/RecordStore.h"
#include "record/RecordText.h"
#include "engine/Doubles.h"
#include "support/FileTextResources.h"
#include "engine/widgets/Button.h"
#include "wordrow/IncompleteWord.h"
#include "words/GameDictionary.h"

namespace monkey {

namespace {
using State = GameManager::GameState;
using engine::Vec2;

constexpr size_t kRecentKept = 12;
// All three have the same 9:16 shape, so plays differ in scale but not in proportions.
constexpr std::array<Vec2, 3> kScreens{Vec2{1080, 1920}, Vec2{540, 960}, Vec2{720, 1280}};
constexpr std::array<int, 7> kCurrencies{0, 150, 200, 499, 500, 700, 5000};
constexpr std::array<const char*, 5> kTutorialKeys{GameData::TUTORIAL_BASICS_KEY, GameData::TUTORIAL_EARLYCOLLECT_KEY,
                                                   GameData::TUTORIAL_JOKER_KEY, GameData::TUTORIAL_TARGET_KEY,
                                                   GameData::TUTORIAL_UNKNOWNWORD_KEY};

std::string Point(Vec2 p) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f)", p.x, p.y);
    return buffer;
}

// The world position is fed to the input as a screen point without conversion, so the two must
// coincide.
Vec2 ScreenPos(const engine::Object& o) { return o.rect().WorldPosition().xy(); }

GameManager* Manager() { return GameManager::Instance().Get(); }
// Null when there is no manager, as well as when the manager has no elements, so callers test the
// result before use.
const GameElements* Level() {
    GameManager* m = Manager();
    return m ? m->AllGameElements() : nullptr;
}

}  // namespace

// SetUp draws from _rng and fills _world, so it runs in the body, once the members exist. It
// throws when the game cannot be set up, and then there is no play to run.
MonkeyPlay::MonkeyPlay(uint32_t seed, Options options)
    : _seed(seed), _overlapping(options.overlappingPresses), _rng(seed), _ledger(_world, {.lossChecks = options.lossChecks}) {
    SetUp();
}

MonkeyPlay::~MonkeyPlay() = default;

// As the program starts, with a seeded random source and progress kept in memory; the
// saved progress starts somewhere along the levels, with or without the hints done.
void MonkeyPlay::SetUp() {
    _screen = kScreens[static_cast<size_t>(Chance(static_cast<int>(kScreens.size())))];
    _world.SetScreenSize(_screen.x, _screen.y);
    auto& s = _world.services();
    // The game gets a random source of its own from the same seed, apart from _rng, which picks
    // the gestures.
    s.random = std::make_unique<engine::RandomSource>(_seed);
    s.text = std::make_unique<engine::FileTextResources>(LEXIDECK_TEST_ASSETS);
    auto saved = std::make_unique<engine::MemorySavedIntegers>();
    // One play in three starts at 0 outright and the others draw 0 to 39, so 0 comes up in 1/3 +
    // 2/3 * 1/40 = 35% of plays. The key is then left unset, as in a new save.
    const int levelsFinished = Chance(3) == 0 ? 0 : Chance(40);
    if (levelsFinished) saved->Set(GameData::LEVELS_FINISHED_KEY, levelsFinished);
    saved->Set(GameData::TOTAL_PLAYER_CURRENCY, kCurrencies[static_cast<size_t>(Chance(kCurrencies.size()))]);
    if (Chance(2))
        for (const char* key : kTutorialKeys) saved->Set(key, 1);
    // The progress must be complete and in place before SetUpGame, which starts the game on these
    // services.
    s.saved = std::move(saved);
    if (content::SetUpGame(_world, LEXIDECK_TEST_ASSETS) != 0) throw std::runtime_error("the game did not set up");
    Frame();
}

// The order matters: the ledger and the record store are read after the step, so they see the
// frame just played. A win is counted only on the change into Finished, so a level that stays
// Finished for 60 frames adds one. Without a manager the state is -1, which matches no game state.
void MonkeyPlay::Frame() {
    _runner.Step();
    _ledger.Observe();
    KeepEndedRecord();
    GameManager* m = Manager();
    const int state = m ? static_cast<int>(m->state) : -1;
    if (state == static_cast<int>(State::Finished) && _lastState != state) ++_wins;
    _lastState = state;
}

void MonkeyPlay::Idle(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

// Each pointer event gets a frame of its own, so a press and its release never fall into the same
// step. _events counts what was fed, and Run's budget is measured in it.
void MonkeyPlay::Press(Vec2 p) {
    _world.input().FeedPress(p);
    _held = true;
    ++_events;
    Frame();
}
void MonkeyPlay::MoveTo(Vec2 p) {
    _world.input().FeedMove(p);
    ++_events;
    Frame();
}
void MonkeyPlay::Release(Vec2 p) {
    _world.input().FeedRelease(p);
    _held = false;
    ++_events;
    Frame();
}
void MonkeyPlay::Tap(Vec2 p) {
    Press(p);
    if (Chance(4) == 0) Idle(1 + Chance(20));
    Release(p);
}
// Feeds steps + 2 events, the last move landing exactly on b. The hold comes after move steps / 2:
// with 5 steps that is move 2, at 40% of the way. With 1 step the half is 0, which the loop never
// reaches, so there is no hold.
void MonkeyPlay::DragAlong(Vec2 a, Vec2 b, int steps, int holdFrames) {
    Press(a);
    for (int i = 1; i <= steps; ++i) {
        MoveTo(engine::Lerp(a, b, static_cast<float>(i) / static_cast<float>(steps)));
        if (i == steps / 2) Idle(holdFrames);
    }
    Release(b);
}

// Braces evaluate left to right, so x is drawn before y and a seed gives the same point again.
Vec2 MonkeyPlay::AnyPoint() { return {Uniform(0, _screen.x), Uniform(0, _screen.y)}; }
// The offset is drawn for each axis, so the point lies in a square around p and may fall off the
// screen.
Vec2 MonkeyPlay::Jitter(Vec2 p, float radius) { return {p.x + Uniform(-radius, radius), p.y + Uniform(-radius, radius)}; }

std::optional<Vec2> MonkeyPlay::HandPoint() const {
    const GameElements* level = Level();
    const PlayerCardPack* pack = level ? level->playerCardPack.Get() : nullptr;
    const PlayerCardEmptySlot* hand = pack ? pack->EmptySlot() : nullptr;
    if (!hand || !hand->CurrentCard()) return std::nullopt;
    return ScreenPos(hand->CurrentCard()->object());
}

// Takes a slot whether or not it is free or its row still accepts cards, so refused moves get
// tried too. The empty tests come before the draws because Chance needs at least 1.
std::optional<Vec2> MonkeyPlay::AnyRowSlot() {
    const GameElements* level = Level();
    if (!level || level->incompleteWords.empty()) return std::nullopt;
    const IncompleteWord* row = level->incompleteWords[static_cast<size_t>(Chance(level->incompleteWords.size()))].Get();
    if (!row || row->EmptyCardSlots().empty()) return std::nullopt;
    const auto& slots = row->EmptyCardSlots();
    const PlayerCardEmptySlot* slot = slots[static_cast<size_t>(Chance(slots.size()))].Get();
    if (!slot) return std::nullopt;
    return ScreenPos(slot->object());
}

// CarefulRow returns only rows that have a free slot, so NextFreeSlot is not null here.
std::optional<Vec2> MonkeyPlay::GoodSlotForHand() const {
    const GameElements* level = Level();
    const IncompleteWord* row = level ? CarefulRow(*level) : nullptr;
    if (!row) return std::nullopt;
    return ScreenPos(NextFreeSlot(*row)->object());
}

// Taps the first button of that name and tells whether there was one; without one, nothing is fed.
// It returns straight after the tap, since the frames run by the tap can change the objects being
// walked.
bool MonkeyPlay::TapButtonNamed(const std::string& name) {
    for (engine::Object* root : _world.Roots())
        for (auto* button : root->FindAllInDescendants<engine::Button>())
            if (button->object().name == name) {
                const Vec2 p = ScreenPos(button->object());
                Note("tap " + name + " " + Point(p));
                Tap(p);
                return true;
            }
    return false;
}

void MonkeyPlay::Note(const std::string& gesture) {
    _recent.push_back(gesture);
    if (_recent.size() > kRecentKept) _recent.pop_front();
}

// The bands are tested in turn, and a roll whose band lacks its hand card or good slot falls
// through to the next that fits. A roll of 10 with no good slot passes the first two bands and
// taps a row slot; a roll of 55 with no hand card goes on to PackPoint.
void MonkeyPlay::PlayGesture() {
    const int roll = Chance(100);
    const std::optional<Vec2> hand = HandPoint();
    const std::optional<Vec2> good = GoodSlotForHand();
    if (roll < 30 && good) {
        Note("tap the good slot " + Point(*good));
        Tap(*good);
    } else if (roll < 42 && hand && good) {
        // One drag in three may end up to 260 away on each axis, the rest up to 60, so drops
        // beside the slot are tried as well.
        const Vec2 to = Jitter(*good, Chance(3) == 0 ? 260.0f : 60.0f);
        const int steps = 1 + Chance(8);
        const int hold = Chance(4) == 0 ? Chance(90) : 0;
        Note("drag the hand " + Point(*hand) + " to " + Point(to) + " in " + std::to_string(steps) + " holding " +
             std::to_string(hold));
        DragAlong(*hand, to, steps, hold);
    } else if (roll < 52) {
        if (std::optional<Vec2> slot = AnyRowSlot()) {
            Note("tap a row slot " + Point(*slot));
            Tap(*slot);
        }
    } else if (roll < 60 && hand) {
        const Vec2 to = AnyPoint();
        Note("drag the hand " + Point(*hand) + " anywhere " + Point(to));
        DragAlong(*hand, to, 1 + Chance(10), Chance(3) == 0 ? Chance(60) : 0);
    } else if (roll < 65) {
        if (!TapButtonNamed("PackPoint")) Idle(1);
    } else if (roll < 68) {
        if (!TapButtonNamed("JokerBuyButton")) Idle(1);
    } else if (roll < 73 && hand) {
        const Vec2 to = Jitter(*hand, 8.0f);  // under the drag threshold, or just over it
        Note("press the hand and let go near it " + Point(to));
        Press(*hand);
        Idle(Chance(30));
        MoveTo(to);
        Release(to);
    } else if (roll < 81) {
        const Vec2 p = AnyPoint();
        Note("tap anywhere " + Point(p));
        Tap(p);
    } else if (roll < 86) {
        const Vec2 a = AnyPoint(), b = AnyPoint();
        Note("drag anywhere " + Point(a) + " to " + Point(b));
        DragAlong(a, b, 1 + Chance(6), 0);
    } else if (roll < 87) {
        // One roll in a hundred, as frequent restarts would leave few levels played to their end.
        if (!TapButtonNamed("Restart")) Idle(1);
    } else if (_overlapping && roll < 95) {
        OverlappingPressGesture();
    } else {
        const int frames = 1 + Chance(90);
        Note("wait " + std::to_string(frames) + " frames");
        Idle(frames);
    }
}

// A second press while the first is held: a drag in progress is pressed again elsewhere.
void MonkeyPlay::OverlappingPressGesture() {
    const std::optional<Vec2> hand = HandPoint();
    const std::optional<Vec2> good = GoodSlotForHand();
    if (!hand) return Idle(1);
    // Here the draw happens only when there is a good slot, while the next line draws first and so
    // always. Swapping the operands of either would shift the later draws of a seed.
    const Vec2 second = good && Chance(2) ? *good : AnyPoint();
    const Vec2 end = Chance(2) && good ? *good : AnyPoint();
    Note("press the hand " + Point(*hand) + ", drag, press again at " + Point(second) + ", release at " + Point(end));
    Press(*hand);
    MoveTo(engine::Lerp(*hand, second, 0.5f));
    // No release comes before this press, so it reaches the input while the card is still being
    // dragged.
    Press(second);
    MoveTo(end);
    Release(end);
    // Half the time a further release follows with nothing held, which the game must tolerate too.
    if (Chance(2)) Release(end);
}

void MonkeyPlay::OneGesture() {
    ++_gestures;
    // Tried before the state is looked at, in three gestures out of five. When the button is not
    // there, the gesture goes on as usual.
    if (Chance(5) < 3 && TapButtonNamed("ContinueButton")) return;
    GameManager* m = Manager();
    if (!m) {
        if (!TapButtonNamed("PlayButton")) Idle(1 + Chance(10));
        return;
    }
    if (m->state == State::Finished) {
        if (Chance(3) == 0 && TapButtonNamed("NextLevel")) return;
        const Vec2 p = AnyPoint();
        Note("tap anywhere " + Point(p) + " after the win");
        return Chance(3) == 0 ? Tap(p) : Idle(1 + Chance(60));
    }
    if (m->state == State::Over) {
        // A roll of 0 or 1 tries BuyCards and, when that is not offered, falls through to Retry; 2
        // and 3 go straight to Retry, and 4 waits.
        const int roll = Chance(5);
        if (roll < 2 && TapButtonNamed("BuyCards")) return;
        if (roll < 4 && TapButtonNamed("Retry")) return;
        return Idle(1 + Chance(60));  // with no offer the level restarts by itself
    }
    PlayGesture();
}

// A level's record once it has ended (won, given up or restarted): the slots take turns,
// so the newest is a new record whenever its slot is not the one kept last.
void MonkeyPlay::KeepEndedRecord() {
    RecordStore store(*_world.services().saved);
    const auto glance = store.GlanceAtNewest();
    // This runs every frame, so the glance settles the usual case, and the whole record is loaded
    // only for a newly ended level.
    if (!glance || glance->outcome == LevelRecord::Outcome::Playing || glance->slot == _recordSlotKept) return;
    _recordSlotKept = glance->slot;
    const RecordStore::Loaded newest = store.Newest();
    // A record that cannot be read is kept as its fault text. That text is no record, so the
    // replay reports it instead of losing the level from the count.
    _records.push_back(newest.record ? RecordText::Write(*newest.record) : "unreadable: " + newest.fault);
}

// Each kept record played again in a world of its own must do what the game did and end
// where it ended (the last, unfinished one only the first).
std::vector<std::string> MonkeyPlay::ReplayKeptRecords() {
    std::vector<std::string> faults;
    for (size_t i = 0; i < _records.size(); ++i) {
        const RecordText::Read read = RecordText::Parse(_records[i]);
        // The parse's fault stands unless there is a record to play; then the replay's own result
        // takes its place.
        std::string fault = read.fault;
        if (read.record) {
            // A new engine for each record keeps one replay from leaving anything behind for the
            // next. It gets only what a replay needs: the same screen size, the texts, the
            // dictionary and the Level scene.
            engine::Engine replayWorld;
            replayWorld.SetScreenSize(_screen.x, _screen.y);
            replayWorld.services().text = std::make_unique<engine::FileTextResources>(LEXIDECK_TEST_ASSETS);
            replayWorld.CreateObject("GameDictionary")->AddComponent<GameDictionary>();
            replayWorld.RegisterScene("Level", [] { content::BuildLevelScene(); });
            fault = LevelReplay::Play(replayWorld, *read.record, 0).fault;
        }
        // The number is the place among the records of this play, not the campaign level. The
        // record's text is added so that the failing level can be replayed from the report, and
        // the loop goes on to the other records.
        if (!fault.empty()) faults.push_back("the record of level " + std::to_string(i + 1) + " of the play: " + fault +
                                             "\n" + _records[i]);
    }
    return faults;
}

PlayResult MonkeyPlay::Run(long maxEvents) {
    PlayResult r;
    // The budget is checked between gestures, so the last one may overrun it: a drag of 10 steps
    // begun with 1 event left feeds 12.
    while (_events < maxEvents && r.faults.empty()) {
        OneGesture();
        // A pointer still held is let go where it last was, so the ledger check and the next
        // gesture start with nothing held.
        if (_held) Release(_world.input().PointerPosition());
        Frame();  // the HUD and the deck show a change from the frame after it
        r.faults = _ledger.Check();
    }
    // The level under way when the play stops, as a game killed mid-level leaves it.
    const RecordStore::Loaded unfinished = RecordStore(*_world.services().saved).Newest();
    // Ended levels were already kept by Frame, so only one still in play is added here.
    if (unfinished.record && unfinished.record->outcome == LevelRecord::Outcome::Playing)
        _records.push_back(RecordText::Write(*unfinished.record));
    // Replays are skipped once the ledger has found a fault, so the report stays with the first
    // thing that went wrong.
    if (r.faults.empty()) r.faults = ReplayKeptRecords();
    r.recordsReplayed = static_cast<int>(_records.size());
    r.events = _events;
    r.gestures = _gestures;
    r.levels = _ledger.LevelsSeen();
    r.wins = _wins;
    r.blackouts = _ledger.BlackoutsInAllLevels();
    for (const std::string& g : _recent) r.recentGestures += "  " + g + "\n";
    return r;
}

}  // namespace monkey
