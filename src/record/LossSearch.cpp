#include "record/LossSearch.h"

#include <cctype>
#include <string>
#include <utility>

#include "data/GameDesignData.h"
#include "engine/Engine.h"
#include "words/GameDictionary.h"
#include "words/WordLists.h"
#include "words/WordOdds.h"

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

LossSearch::LossSearch(LevelRecord record, SearchLine::SceneBuilder levelScene, int64_t mostFrames)
    : _record(std::move(record)), _levelScene(std::move(levelScene)), _mostFrames(mostFrames) {
    const GameDictionary* live = engine::Engine::HasCurrent() ? GameDictionary::Instance().Get() : nullptr;
    _words = live ? live->SharedLists() : nullptr;
    if (_words) _odds = std::make_unique<WordOdds>(*_words, GameDesignData::Get().lettersInRarityOrder);
}

LossSearch::~LossSearch() = default;

void LossSearch::Advance(const std::function<bool()>& moreTime) {
    while (!Done()) {
        StepOnce();
        if (!moreTime()) return;
    }
}

void LossSearch::StepOnce() {
    if (_framesRun >= _mostFrames) {
        _line.reset();
        _answer.state = LossAnswer::State::NoneFound;
        return;
    }
    if (!_line) {
        if (!_playedKnown)
            _line = SearchLine::Played(_record, _levelScene);
        else
            StartNext();
        return;
    }
    _line->Step();
    ++_framesRun;
    if (_line->Outcome() != SearchLine::Result::Running) Settle(_line->Outcome());
}

void LossSearch::Settle(SearchLine::Result result) {
    if (!_playedKnown) {
        _playedKnown = true;
        _decisions = _line->Decisions();
        _line.reset();
        if (result == SearchLine::Result::Failed) {
            _answer.state = LossAnswer::State::NoneFound;  // the game does not replay: nothing to change in it
            return;
        }
        ListCandidates();
        return;
    }
    if (result == SearchLine::Result::Won) {
        const Candidate& c = _candidates[_nextCandidate - 1];
        const Decision& d = _decisions[c.decision];
        _answer.state = LossAnswer::State::Found;
        _answer.letter = d.step.letter;
        _answer.playedRow = d.step.row;
        _answer.winningRow = c.row;
        for (size_t i = c.decision; i < _decisions.size(); ++i) _answer.played.push_back(_decisions[i].step);
        _answer.winning = _line->Steps();
    }
    _line.reset();
}

// As the row asks it: whether the letters still lead to a word of the list it picks from.
bool LossSearch::Fits(const RowLook& row, char letter) const {
    if (row.done || static_cast<int>(row.letters.size()) >= row.length) return false;
    if (!_odds) return true;
    const std::string letters = Lower(row.letters);
    if (letter != '?') return _odds->Alive(letters + Lower(std::string(1, letter)), row.length);
    for (char c = 'a'; c <= 'z'; ++c)
        if (_odds->Alive(letters + c, row.length)) return true;
    return false;
}

// Every other place the card could have gone towards a word, and holding it when the deck
// had a card to give; a row where it fits no word only blacks it out, which wins nothing.
void LossSearch::ListCandidates() {
    for (size_t i = _decisions.size(); i-- > 0;) {
        const Decision& d = _decisions[i];
        for (int row = 0; row < static_cast<int>(d.step.rowsBefore.size()); ++row)
            if (row != d.step.row && Fits(d.step.rowsBefore[static_cast<size_t>(row)], d.step.letter))
                _candidates.push_back({i, row});
        if (d.step.row != LineStep::kHeld && d.deckCount > 0) _candidates.push_back({i, LineStep::kHeld});
    }
}

void LossSearch::StartNext() {
    if (_nextCandidate >= _candidates.size()) {
        _answer.state = LossAnswer::State::NoneFound;
        return;
    }
    const Candidate& c = _candidates[_nextCandidate++];
    if (!_odds) {
        _answer.state = LossAnswer::State::NoneFound;  // no word lists to play on with
        return;
    }
    _line = SearchLine::Changed(_record, _levelScene, _decisions[c.decision], c.row, *_odds);
    ++_linesTried;
}
