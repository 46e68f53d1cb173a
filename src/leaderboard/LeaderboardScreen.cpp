#include "leaderboard/LeaderboardScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "leaderboard/SimulatedNames.h"

namespace {
// The lines nearest the window's edges fade out over half a line.
float EdgeAlpha(float slot, int slots) {
    const float fromEdge = std::min(slot + 0.5f, static_cast<float>(slots) - 0.5f - slot);
    return std::clamp(fromEdge * 2.0f, 0.0f, 1.0f);
}

// The field is the simulated players alone; the player is ranked among them, not one of them.
std::string RankLine(int rank, int players) {
    return "Rank " + std::to_string(rank) + " among " + std::to_string(players) + " simulated players";
}
}  // namespace

void LeaderboardScreen::Show(const RankTable& table, const LevelOutcome& outcome, const std::string& playerName,
                             int shownBefore, const std::string& heading) {
    _table = table;
    _outcome = outcome;
    _playerName = playerName;
    _climb = RankClimb(shownBefore > 0 ? shownBefore : 0, table.RankOf(outcome));
    if (headingText) headingText->text = heading;
    Layout();
}

void LeaderboardScreen::SetPlayerName(const std::string& name) {
    _playerName = name;
    Layout();
}

void LeaderboardScreen::OnUpdate() {
    if (_climb.Done() || climbWaitsFor) return;
    _climb.Advance(engine::Time().unscaledDeltaTime);
    Layout();
}

// With few players better than the player's result, the window takes the top places' room
// and starts at the first place; with few worse, the player's row rests nearer the foot.
LeaderboardScreen::Shape LeaderboardScreen::WindowShape() const {
    const int above = _climb.To() - 1;
    const int below = std::max(0, _table.Players() - above);
    if (above <= kTopPlaces + restingSlot + 1) {
        const int extra = std::max(0, static_cast<int>(std::lround((listTop - windowTop) / rowStep)));
        return {listTop, windowSlots + extra, above, true};
    }
    const int resting = std::min(windowSlots - 1, restingSlot + std::max(0, windowSlots - 1 - restingSlot - below));
    return {windowTop, windowSlots, resting, false};
}

// From the window's foot to its resting line over the first part of the climb.
float LeaderboardScreen::PlayerSlot(const Shape& shape) const {
    const float rise = std::min(1.0f, _climb.Progress() * 2.5f);
    const float eased = 1.0f - (1.0f - rise) * (1.0f - rise);
    const float foot = static_cast<float>(shape.slots - 1);
    const float resting = static_cast<float>(std::min(shape.resting, shape.slots - 1));
    if (_climb.From() == _climb.To()) return resting;
    return foot + (resting - foot) * eased;
}

int LeaderboardScreen::PlayerShownRank() const {
    if (_climb.Done()) return _climb.To();
    const int firstBelow = static_cast<int>(std::ceil(_climb.Position() - 1.5));
    const int rank = firstBelow < _table.Players() ? _table.RankAt(std::max(0, firstBelow)) : _table.Players() + 1;
    return std::clamp(rank, _climb.To(), std::max(_climb.To(), _climb.From()));
}

void LeaderboardScreen::Layout() {
    const Shape shape = WindowShape();
    const double position = _climb.Position();
    const float slot = PlayerSlot(shape);
    const int shown = PlayerShownRank();
    if (rankText) rankText->text = RankLine(shown, _table.Players());
    playerRow.Fill(shown, _playerName, _outcome.Summary(), false);
    playerRow.Place(shape.top - slot * rowStep, 1.0f);
    // The window reaches the top places itself when the player is near them.
    const double firstInWindow = position - 1.5 - static_cast<double>(slot) - 0.5;
    LayoutTop(!shape.fromFirstPlace && firstInWindow > kTopPlaces);
    LayoutWindow(position, slot, shape);
}

void LeaderboardScreen::LayoutTop(bool shown) {
    if (gap) gap->SetActive(shown);
    for (size_t i = 0; i < topRows.size(); ++i) {
        const int place = static_cast<int>(i);
        if (!shown || place >= _table.Players()) {
            topRows[i].Hide();
            continue;
        }
        topRows[i].Fill(_table.RankAt(place), SimulatedNames::NameAt(place), _table.OutcomeAt(place).Summary(), true);
        topRows[i].row->SetActive(true);
    }
}

// A simulated player at place q sits q - (position - 1.5) lines from the player's row,
// half a line further out on either side, so a passed player hops from above to below.
void LeaderboardScreen::LayoutWindow(double position, float playerSlot, const Shape& shape) {
    const double centre = position - 1.5;
    const int first = std::max(0, static_cast<int>(std::floor(centre - playerSlot - 1.0)));
    const int last = std::min(_table.Players() - 1,
                              static_cast<int>(std::ceil(centre + (static_cast<float>(shape.slots) - playerSlot) + 1.0)));
    size_t used = 0;
    for (int place = first; place <= last && used < nearRows.size(); ++place) {
        const double offset = place - centre;
        const bool above = offset < 0;
        const float slot = playerSlot + static_cast<float>(offset) + (above ? -0.5f : 0.5f);
        const float alpha = EdgeAlpha(slot, shape.slots);
        if (alpha <= 0.01f) continue;
        const BoardRow& row = nearRows[used++];
        row.Fill(ShownRankOf(place, above), SimulatedNames::NameAt(place), _table.OutcomeAt(place).Summary(), true);
        row.Place(shape.top - slot * rowStep, alpha);
    }
    for (; used < nearRows.size(); ++used) nearRows[used].Hide();
}

// Below the player, a simulated player the player beats comes one rank later for it.
int LeaderboardScreen::ShownRankOf(int place, bool above) const {
    const int rank = _table.RankAt(place);
    if (above) return rank;
    return rank + (_outcome.IsBetterThan(_table.OutcomeAt(place)) ? 1 : 0);
}
