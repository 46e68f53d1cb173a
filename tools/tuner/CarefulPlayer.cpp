#include "CarefulPlayer.h"

#include <limits>

#include "WordOdds.h"

namespace {
constexpr double kDies = -1e12;
}

double CarefulPlayer::Gain(const RowView& row, char letter) const {
    const std::string next = row.letters + letter;
    if (!_odds.Alive(next, row.length)) return kDies;
    return _odds.CardsToFinish(row.letters, row.length) - _odds.CardsToFinish(next, row.length);
}

// The joker turns into a letter leading to some word: about as good as the best letter.
double CarefulPlayer::JokerGain(const RowView& row) const {
    double best = kDies;
    for (char c = 'a'; c <= 'z'; ++c) best = std::max(best, Gain(row, c));
    return best;
}

Move CarefulPlayer::Choose(const TableView& table) {
    int best = -1;
    double bestGain = kDies;
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const RowView& row = table.rows[i];
        if (!row.tappable) continue;
        const double gain = table.handLetter == '?' ? JokerGain(row) : Gain(row, table.handLetter);
        if (gain > bestGain) {
            best = static_cast<int>(i);
            bestGain = gain;
        }
    }
    if (bestGain > kDies) return Move::Tap(best);
    // The card fits nowhere; a row that is collecting may soon take it.
    if (table.AnyCollecting()) return Move::Pause();
    if (_buysJoker && table.jokerOffered) return Move::Joker();
    if (table.deckCount >= 1) return Move::Deck();
    return Move::Tap(FirstTappable(table));
}
