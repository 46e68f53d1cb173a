#include "record/SearchLine.h"

#include <cctype>
#include <optional>
#include <string>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "cards/TouchableEmptySlot.h"
#include "engine/Engine.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "record/LevelReplay.h"
#include "record/LiveTableView.h"
#include "record/PatientRule.h"
#include "record/TableAtRest.h"
#include "wordrow/IncompleteWord.h"
#include "words/GameDictionary.h"

namespace {
// A line that runs longer than this (a quarter of an hour of play after the change, or
// waiting ten seconds for the table to settle) is given up as going nowhere.
constexpr int64_t kMostFramesAfterChange = 60 * 60 * 15;
constexpr int64_t kMostFramesWaiting = 60 * 10;

char Upper(char16_t c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::vector<RowLook> RowsNow() {
    std::vector<RowLook> rows;
    const GameElements* level = GameManager::LiveElements();
    if (!level) return rows;
    for (const auto& ref : level->incompleteWords) {
        RowLook look;
        if (const IncompleteWord* row = ref.Get())
            look = {row->CurrentWordAsString(), row->MaxLength(), row->HasReachedTarget()};
        rows.push_back(look);
    }
    return rows;
}

IncompleteWord* RowAt(int row) {
    const GameElements* level = GameManager::LiveElements();
    if (!level || row < 0 || row >= static_cast<int>(level->incompleteWords.size())) return nullptr;
    return level->incompleteWords[static_cast<size_t>(row)].Get();
}

PlayerCardEmptySlot* NextFreeSlot(const IncompleteWord& row) {
    for (const auto& slot : row.EmptyCardSlots())
        if (slot && !slot->HasCard()) return slot.Get();
    return nullptr;
}

PlayerCardPack* Pack() {
    const GameElements* level = GameManager::LiveElements();
    return level ? level->playerCardPack.Get() : nullptr;
}

int DeckCount() {
    const PlayerCardPack* pack = Pack();
    return pack ? pack->RemainingCardsInDeck() : 0;
}
}  // namespace

SearchLine::SearchLine(const LevelRecord& record, const SceneBuilder& levelScene, size_t upTo) : _record(record) {
    // The word lists are read-only: the search world reads the live world's.
    const GameDictionary* live = engine::Engine::HasCurrent() ? GameDictionary::Instance().Get() : nullptr;
    std::shared_ptr<const WordLists> lists = live ? live->SharedLists() : nullptr;
    std::optional<engine::Engine::CurrentScope> back;
    if (engine::Engine::HasCurrent()) back.emplace(engine::Engine::Current());
    _world = std::make_unique<engine::Engine>();  // current until `back` ends
    _world->SetScreenSize(1080, 1920);
    _world->services().audio = std::make_unique<engine::SilentAudioDevice>();
    if (lists) GameDictionary::Preload(lists);
    _world->CreateObject("GameDictionary")->AddComponent<GameDictionary>();
    _world->RegisterScene("Level", levelScene);
    _replay = LevelReplay::Begin(*_world, record, 0, upTo);
    _replay->beforeAction = [this](size_t action) { NoteDecision(action); };
}

SearchLine::~SearchLine() {
    _world.reset();  // before the replay, which its level may still tell of what it does
    _replay.reset();
}

std::unique_ptr<SearchLine> SearchLine::Played(const LevelRecord& record, const SceneBuilder& levelScene) {
    return std::unique_ptr<SearchLine>(new SearchLine(record, levelScene, record.actions.size()));
}

std::unique_ptr<SearchLine> SearchLine::Changed(const LevelRecord& record, const SceneBuilder& levelScene,
                                                const Decision& changed, int row, const WordOdds& odds) {
    std::unique_ptr<SearchLine> line(new SearchLine(record, levelScene, changed.action));
    line->_odds = &odds;
    line->_changed = true;
    line->_changeRow = row;
    return line;
}

// The decisions are the cards played: a tap on a row, a pick-up that a drop on a row
// followed, a deck press. A drag that went home decided nothing.
void SearchLine::NoteDecision(size_t action) {
    using Kind = Action::Kind;
    const std::vector<Action>& actions = _record.actions;
    const Kind kind = actions[action].kind;
    const bool dropped = kind == Kind::Pick && action + 1 < actions.size() && actions[action + 1].kind == Kind::Drop;
    if (kind != Kind::Tap && kind != Kind::Deck && !dropped) return;
    const PlayerCard* card = TableAtRest::HandCard();
    if (!card) return;
    Decision d;
    d.action = action;
    d.step.letter = Upper(card->Letter());
    d.step.row = kind == Kind::Deck ? LineStep::kHeld : actions[dropped ? action + 1 : action].row;
    d.step.rowsBefore = RowsNow();
    d.deckCount = DeckCount();
    _decisions.push_back(std::move(d));
}

void SearchLine::Step() {
    if (_result != Result::Running) return;
    engine::Engine::CurrentScope scope(*_world);
    if (!_replay->Stopped()) {
        _replay->StepFrame(*_world);
        ++_frames;
        if (!_replay->Fault().empty())
            _result = Result::Failed;
        else if (_replay->Stopped() && !_changed)
            _result = Result::Lost;
        return;
    }
    PlayOn();
}

void SearchLine::PlayOn() {
    if (Ended()) return;
    if (TableAtRest::Now()) {
        _framesWaiting = 0;
        const int row = _changeMade ? Choose() : _changeRow;
        if (!_changeMade && row != LineStep::kHeld && !RowTakes(row) && !RowCollecting(row)) {
            _result = Result::Failed;  // the change cannot be made: the row takes no card
            return;
        }
        const bool waitForRow = row == kWait || (row >= 0 && !RowTakes(row));
        if (!waitForRow) {
            Move(row);
            _changeMade = true;
        }
    } else if (++_framesWaiting > kMostFramesWaiting) {
        _result = Result::Failed;
        return;
    }
    _world->Frame(_record.step, _record.step);
    ++_frames;
}

bool SearchLine::Ended() {
    const GameManager* manager = GameManager::Instance().Get();
    if (!manager) {
        _result = Result::Failed;
    } else if (manager->state == GameManager::GameState::Finished) {
        _result = Result::Won;
    } else if (manager->state == GameManager::GameState::Over) {
        _result = Result::Lost;
    } else if (_frames > kMostFramesAfterChange +
                             static_cast<int64_t>(_record.actions.empty() ? 0 : _record.actions.back().tick)) {
        _result = Result::Failed;
    }
    return _result != Result::Running;
}

void SearchLine::Move(int row) {
    const PlayerCard* card = TableAtRest::HandCard();
    _steps.push_back({Upper(card ? card->Letter() : u'?'), row, RowsNow()});
    if (row == LineStep::kHeld) {
        if (PlayerCardPack* pack = Pack()) pack->OnDeckPressed();
        return;
    }
    if (IncompleteWord* r = RowAt(row))
        if (PlayerCardEmptySlot* slot = NextFreeSlot(*r))
            if (auto* tap = slot->GetComponent<TouchableEmptySlot>()) tap->Tap();
}

bool SearchLine::RowTakes(int row) const {
    const IncompleteWord* r = RowAt(row);
    return r && !r->HasReachedTarget() && !r->IsLockedForCollecting() && NextFreeSlot(*r);
}

bool SearchLine::RowCollecting(int row) const {
    const IncompleteWord* r = RowAt(row);
    return r && !r->HasReachedTarget() && r->IsLockedForCollecting();
}

// After the change a patient player plays on, the strongest the level tuner knows (the
// tuner's patient players play by the same rule). Not the player's own later choices: they
// were made for a table the change no longer leaves, and followed where the same card comes
// they turn fewer losses into wins (on the tuner's lost games, 66% against 79% with the
// patient player alone). "Would have won" then means: with this one change, and good play
// after.
int SearchLine::Choose() const {
    if (!_odds) return LineStep::kHeld;
    const ::Move move = PatientRule(*_odds).Choose(LiveTableView());
    switch (move.kind) {
        case ::Move::Kind::TapRow: return move.row;
        case ::Move::Kind::Wait: return kWait;
        default: return LineStep::kHeld;  // the card held under the next: the deck pressed
    }
}
