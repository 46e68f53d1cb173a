#pragma once

// The player's rank moving from where the board showed it last to where it stands now:
// quick at first, easing into the new rank. The rank shown is whole at every frame and
// never passes the new one.
class RankClimb {
public:
    RankClimb() = default;
    // No climb when `from` is not above `to` (a first showing, or no better result).
    RankClimb(int from, int to);

    void Advance(float seconds);
    bool Done() const { return _elapsed >= _duration; }
    // Where the climb stands, in ranks (fractional during the climb).
    double Position() const;
    int ShownRank() const;
    // 0 at the start, 1 once done.
    float Progress() const;
    int From() const { return _from; }
    int To() const { return _to; }

private:
    int _from = 1;
    int _to = 1;
    float _duration = 0;
    float _elapsed = 0;
};
