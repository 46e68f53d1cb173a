/*
 * Scores the hand's letter on each open row by the cards WordOdds expects the row to need, then
 * turns the best score into a move. A gain above zero is played or waited for; anything less tries
 * the joker, the deck and the least harmful row, in that order.
 */
#include "record/PatientRule.h"

#include <algorithm>

#include "words/WordOdds.h"

// If a row needs 12 cards from its present letters and 9 with this one added, the gain is 3; from
// 9 to 12 it is -3.
double PatientRule::Gain(const RowView& row, char letter, int rowsInNeed) const {
    const std::string& from = row.NextPrefix();
    const std::string next = from + letter;
    if (!_odds.Alive(next, row.length)) return kDies;
    return _odds.CardsToFinishPatiently(from, row.length, rowsInNeed) -
           _odds.CardsToFinishPatiently(next, row.length, rowsInNeed);
}

double PatientRule::JokerGain(const RowView& row, int rowsInNeed) const {
    double best = kDies;
    for (char c = 'a'; c <= 'z'; ++c) best = std::max(best, Gain(row, c, rowsInNeed));
    return best;
}

// Among the rows that take the card now and those that will once their collection ends.
PatientRule::Choice PatientRule::BestRow(const TableView& table, int avoidRow) const {
    // Starts at kDies, which a row must beat, so a card that dies on each row leaves row at -1.
    Choice best;
    const int rowsInNeed = table.RowsInNeed();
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

Move PatientRule::Choose(const TableView& table, const Choice& best, bool buysJoker) {
    if (best.row >= 0 && best.gain > 0) return best.collecting ? Move::Pause() : Move::Tap(best.row);
    // The card would hurt every row.
    if (buysJoker && table.jokerOffered) return Move::Joker();
    if (table.deckCount >= 1) return Move::Deck();
    if (best.row >= 0 && best.gain > kDies) return best.collecting ? Move::Pause() : Move::Tap(best.row);
    // Here the deck is empty and the letter dies on every row weighed: a collection under way is
    // waited out before a row is given up to the card.
    if (table.AnyCollecting()) return Move::Pause();
    return Move::Tap(table.FirstTappable());
}
