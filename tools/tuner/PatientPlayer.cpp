#include "PatientPlayer.h"

#include "WordOdds.h"

namespace {
constexpr double kDies = PatientRule::kDies;
}

void PatientPlayer::NewGame(uint32_t) {
    _lastTap = {};
    _takenBack = {};
}

bool PatientPlayer::TakesBack(const TableView& table) const {
    if (!_undoes || !table.undoOffered || _lastTap.row < 0 || _lastTap.letter == '?') return false;
    return PlanUndo(table, _lastTap.row).advantage > kUndoWorth;
}

// The table with the letter put on the row's next slot: a row it fills with a word collects
// it, or is done when that was its last.
TableView PatientPlayer::WithCardOn(const TableView& table, int row, char letter) const {
    TableView out = table;
    RowView& r = out.rows[static_cast<size_t>(row)];
    r.letters = r.NextPrefix() + letter;
    r.collecting = false;
    if (static_cast<int>(r.letters.size()) < r.length) return out;
    r.tappable = false;
    if (_odds.CompletesWord(r.letters, r.length)) {
        r.done = --r.wordsLeft <= 0;
        r.collecting = !r.done;
    }
    return out;
}

double PatientPlayer::HandValue(const TableView& table) const {
    const Choice best = BestRow(table, -1);
    if (best.row >= 0 && best.gain > 0) return best.gain;
    if (table.deckCount >= 1) return 0;
    return best.row >= 0 ? best.gain : kDies;
}

double PatientPlayer::ValueThenHeld(const TableView& table, char held) const {
    const Choice best = BestRow(table, -1);
    if (best.row < 0 || best.gain <= 0 || best.collecting) return HandValue(table);
    TableView after = WithCardOn(table, best.row, table.handLetter);
    after.handLetter = held;
    return best.gain + HandValue(after);
}

// Keeping the placement is worth what it gained plus what the card now dealt brings. Undoing
// puts the table back as it stood with the card in the hand, and the deck deals the same
// card after it: the card taken back then goes to another row, or is held under that one.
PatientPlayer::UndoPlan PatientPlayer::PlanUndo(const TableView& table, int lastRow) const {
    const RowView& placed = table.rows[static_cast<size_t>(lastRow)];
    const char dealt = table.handLetter;
    if (placed.collecting || placed.done || placed.letters.empty() || dealt == '?' || dealt == 0)
        return {kDies, -1};
    const char card = placed.letters.back();
    const int rowsInNeed = table.RowsInNeed();
    TableView before = table;
    RowView& unplaced = before.rows[static_cast<size_t>(lastRow)];
    unplaced.letters.pop_back();
    unplaced.tappable = true;
    const double keep = Gain(unplaced, card, rowsInNeed) + HandValue(table);

    UndoPlan plan{ValueThenHeld(before, card), -1};
    for (size_t i = 0; i < before.rows.size(); ++i) {
        if (static_cast<int>(i) == lastRow || !before.rows[i].tappable) continue;
        TableView next = WithCardOn(before, static_cast<int>(i), card);
        const double value = Gain(before.rows[i], card, rowsInNeed) + HandValue(next);
        if (value >= plan.advantage) plan = {value, static_cast<int>(i)};  // placing beats holding on a tie
    }
    plan.advantage -= keep;
    return plan;
}

// The card taken back goes where the undo meant it to.
Move PatientPlayer::PlayTakenBack(const TableView& table, const Choice& best) const {
    const int row = _takenBack.plannedRow;
    if (row >= 0 && table.rows[static_cast<size_t>(row)].tappable) return Move::Tap(row);
    if (row < 0 && table.deckCount >= 1) return Move::Deck();
    if (best.row >= 0 && best.gain > 0) return best.collecting ? Move::Pause() : Move::Tap(best.row);
    return table.deckCount >= 1 ? Move::Deck() : Move::Tap(FirstTappable(table));
}

Move PatientPlayer::Choose(const TableView& table) {
    // Until the card taken back is played or held (a tap the game did not take keeps it).
    const bool justTakenBack =
        _takenBack.row >= 0 && table.handLetter == _takenBack.letter && table.deckCount == _takenBack.deck;
    if (!justTakenBack) _takenBack = {};
    if (!justTakenBack && TakesBack(table)) {
        _takenBack = _lastTap;
        _takenBack.deck = table.deckCount + 1;  // the dealt card goes back
        _takenBack.plannedRow = PlanUndo(table, _lastTap.row).row;
        _lastTap = {};
        return Move::Undo();
    }
    const Choice best = BestRow(table, justTakenBack ? _takenBack.row : -1);
    const Move move = justTakenBack ? PlayTakenBack(table, best) : PatientRule::Choose(table, best, _buysJoker);
    if (move.kind == Move::Kind::TapRow) _lastTap = {move.row, table.handLetter, table.deckCount};
    else if (move.kind != Move::Kind::Wait) _lastTap = {};
    return move;
}
