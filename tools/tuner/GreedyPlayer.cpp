/*
 * Tries the hand letter on each tappable row; a joker or a finished word ends the search at once.
 */
#include "GreedyPlayer.h"

#include "WordOdds.h"

Move GreedyPlayer::Choose(const TableView& table) {
    int best = -1;
    size_t bestWords = 0;
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const RowView& row = table.rows[i];
        if (!row.tappable) continue;
        const std::string next = row.letters + table.handLetter;
        if (table.handLetter == '?' || _odds.CompletesWord(next, row.length)) return Move::Tap(static_cast<int>(i));
        if (!_odds.Alive(next, row.length)) continue;
        const size_t words = _odds.Completions(next, row.length);
        // A tie keeps the earlier row; the test on best lets in a first row even with zero
        // completions.
        if (best < 0 || words > bestWords) {
            best = static_cast<int>(i);
            bestWords = words;
        }
    }
    return Move::Tap(best >= 0 ? best : FirstTappable(table));
}
