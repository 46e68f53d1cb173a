#pragma once
#include <string>
#include <vector>

// What the search for a winning change reports, and the two lines it shows: the game as it
// was played from the changed decision on, and the game with that one decision changed.

// A row as it stood when a card was about to be played: its letters so far and its length.
struct RowLook {
    std::string letters;
    int length = 0;
    bool done = false;
    bool operator==(const RowLook&) const = default;
};

// One card played: its letter (upper case; '?' for a joker), where it went (a row, or
// kHeld: under the deck, the deck pressed), and the rows just before it went.
struct LineStep {
    static constexpr int kHeld = -1;
    char letter = 0;
    int row = kHeld;
    std::vector<RowLook> rowsBefore;
};

struct LossAnswer {
    enum class State { Searching, Found, NoneFound };
    State state = State::Searching;
    // Found: the decision changed (the card's letter, where it went, where it should have
    // gone), then both lines from that card on, the changed line to its win.
    char letter = 0;
    int playedRow = LineStep::kHeld;
    int winningRow = LineStep::kHeld;
    std::vector<LineStep> played;
    std::vector<LineStep> winning;
};
