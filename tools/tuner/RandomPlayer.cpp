/*
 * Draws evenly among the tappable rows; NewGame seeds the generator, so the same seed repeats the
 * same choices.
 */
#include "RandomPlayer.h"

#include <vector>

Move RandomPlayer::Choose(const TableView& table) {
    std::vector<int> open;
    for (size_t i = 0; i < table.rows.size(); ++i)
        if (table.rows[i].tappable) open.push_back(static_cast<int>(i));
    if (open.empty()) return Move::Tap(0);
    return Move::Tap(open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(_choice)]);
}
