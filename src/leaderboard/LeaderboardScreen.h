#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "leaderboard/BoardRow.h"
#include "leaderboard/LevelOutcome.h"
#include "leaderboard/RankClimb.h"
#include "leaderboard/RankTable.h"

// The ranked list: the first three places, then a window of lines around the player's row,
// every other line a simulated player of the table's field. When the player's rank is
// better than the board showed last, the rank counts down to it while the player's row
// rises from the window's foot to its middle and the simulated players it passes slide
// below it. Near the top of the field the window starts at the first place itself, with
// the player's row on its own line among them; near the foot the player's row rests lower,
// so no line stands empty under it.
class LeaderboardScreen : public engine::Component {
public:
    static constexpr int kTopPlaces = 3;

    // Set by the screen's template.
    std::vector<BoardRow> topRows;   // kTopPlaces lines
    std::vector<BoardRow> nearRows;  // the pool the window's simulated lines are drawn from
    BoardRow playerRow;
    engine::Ref<engine::Object> gap;  // between the top places and the window
    engine::Ref<engine::TextLabel> headingText;
    engine::Ref<engine::TextLabel> rankText;
    float windowTop = 0;  // the centre of the window's first line, in the card's units
    float listTop = 0;    // the centre of the first top place's line
    float rowStep = 100;
    int windowSlots = 7;
    int restingSlot = 3;
    // The climb waits while this is open (the name entry over the board), so it is seen.
    engine::Ref<engine::Object> climbWaitsFor;

    // What to show: the field, the player's outcome and name, the rank the board showed
    // last (0: none, no climb), and the heading naming the deal.
    void Show(const RankTable& table, const LevelOutcome& outcome, const std::string& playerName, int shownBefore,
              const std::string& heading);
    const RankClimb& Climb() const { return _climb; }
    int FinalRank() const { return _climb.To(); }
    // The player's name changed on the screen.
    void SetPlayerName(const std::string& name);

protected:
    void OnUpdate() override;

    // The player's rank as the board shows it now: during the climb, the rank of the line
    // just below the player's row, so every number above it is no larger and every number
    // below it no smaller, ties included.
    int PlayerShownRank() const;

private:
    // Where the window of lines stands on the card and where the player's row rests in it.
    struct Shape {
        float top = 0;
        int slots = 0;
        int resting = 0;
        bool fromFirstPlace = false;  // the window starts at the first place: no top places
    };
    Shape WindowShape() const;
    void Layout();
    float PlayerSlot(const Shape& shape) const;
    void LayoutTop(bool shown);
    void LayoutWindow(double position, float playerSlot, const Shape& shape);
    int ShownRankOf(int place, bool above) const;

    RankTable _table;
    LevelOutcome _outcome;
    std::string _playerName;
    RankClimb _climb;
};
