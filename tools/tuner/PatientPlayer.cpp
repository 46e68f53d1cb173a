#include "PatientPlayer.h"

#include "WordOdds.h"

namespace {
constexpr double kDies = -1e12;
}

double PatientPlayer::Gain(const RowView& row, char letter, int rowsInNeed) const {
    const std::string& from = row.NextPrefix();
    const std::string next = from + letter;
    if (!_odds.Alive(next, row.length)) return kDies;
    return _odds.CardsToFinishPatiently(from, row.length, rowsInNeed) -
           _odds.CardsToFinishPatiently(next, row.length, rowsInNeed);
}

double PatientPlayer::JokerGain(const RowView& row, int rowsInNeed) const {
    double best = kDies;
    for (char c = 'a'; c <= 'z'; ++c) best = std::max(best, Gain(row, c, rowsInNeed));
    return best;
}

// The best row for the hand card among those that take it now and those that will once
// their collection ends.
PatientPlayer::Choice PatientPlayer::BestRow(const TableView& table, int avoidRow) const {
    Choice best{-1, kDies, false};
    int rowsInNeed = 0;
    for (const RowView& row : table.rows) rowsInNeed += !row.done;
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const RowView& row = table.rows[i];
        const bool waiting = row.collecting && !row.done;
        if ((!row.tappable && !waiting) || static_cast<int>(i) == avoidRow) continue;
        const double gain =
            table.handLetter == '?' ? JokerGain(row, rowsInNeed) : Gain(row, table.handLetter, rowsInNeed);
        // On a tie the row that takes the card now wins.
        if (gain > best.gain || (gain == best.gain && best.collecting && !waiting))
            best = {static_cast<int>(i), gain, waiting};
    }
    return best;
}

void PatientPlayer::NewGame(uint32_t) {
    _lastTap = {};
    _takenBack = {};
}

// The card just dealt fits nowhere, so the one before it is better placed elsewhere or held.
bool PatientPlayer::TakesBack(const TableView& table, const Choice& best) const {
    return _buysJoker && table.undoOffered && _lastTap.row >= 0 && best.gain <= 0 && table.deckCount >= 1;
}

Move PatientPlayer::Choose(const TableView& table) {
    // Until the card taken back is played or held (a tap the game did not take keeps it).
    const bool justTakenBack =
        _takenBack.row >= 0 && table.handLetter == _takenBack.letter && table.deckCount == _takenBack.deck;
    if (!justTakenBack) _takenBack = {};
    const Choice best = BestRow(table, justTakenBack ? _takenBack.row : -1);
    if (!justTakenBack && TakesBack(table, best)) {
        _takenBack = _lastTap;
        _takenBack.deck = table.deckCount + 1;  // the dealt card goes back
        _lastTap = {};
        return Move::Undo();
    }
    const Move move = ChooseAfter(table, best);
    if (move.kind == Move::Kind::TapRow) _lastTap = {move.row, table.handLetter, table.deckCount};
    else if (move.kind != Move::Kind::Wait) _lastTap = {};
    return move;
}

Move PatientPlayer::ChooseAfter(const TableView& table, const Choice& best) {
    if (best.row >= 0 && best.gain > 0) return best.collecting ? Move::Pause() : Move::Tap(best.row);
    // The card would hurt every row.
    if (_buysJoker && table.jokerOffered) return Move::Joker();
    if (table.deckCount >= 1) return Move::Deck();
    if (best.row >= 0 && best.gain > kDies) return best.collecting ? Move::Pause() : Move::Tap(best.row);
    if (table.AnyCollecting()) return Move::Pause();
    return Move::Tap(FirstTappable(table));
}
