#include "SlippingPlayer.h"

#include <vector>

void SlippingPlayer::NewGame(uint32_t seed) {
    _base->NewGame(seed);
    _slips.seed(seed * 2246822519u + 7);
}

// The base player is asked every time, so what it keeps of the game stays in step; a slip
// only replaces where the card goes. The generator's own numbers, taken modulo, are the
// same in every standard library.
Move SlippingPlayer::Choose(const TableView& table) {
    const Move planned = _base->Choose(table);
    if (static_cast<int>(_slips() % 100) >= _slipPercent) return planned;
    std::vector<int> open;
    for (size_t i = 0; i < table.rows.size(); ++i)
        if (table.rows[i].tappable) open.push_back(static_cast<int>(i));
    if (open.empty()) return planned;
    return Move::Tap(open[_slips() % open.size()]);
}
