#include "RandomPlayer.h"

#include <vector>

Move RandomPlayer::Choose(const TableView& table) {
    std::vector<int> open;
    for (size_t i = 0; i < table.rows.size(); ++i)
        if (table.rows[i].tappable) open.push_back(static_cast<int>(i));
    if (open.empty()) return Move::Tap(0);
    // The generator's own numbers, taken modulo: its distributions differ between standard
    // libraries, and a game must be the same one in every build (the browser's included).
    return Move::Tap(open[_choice() % open.size()]);
}
