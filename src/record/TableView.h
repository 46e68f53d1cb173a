#pragma once
#include <string>
#include <vector>

// What a player sees on the screen before a move.
struct RowView {
    std::string letters;   // lower case, from the first letter on
    std::string firstLetter;
    int length = 0;
    bool tappable = false;  // its next slot takes the hand card now
    bool done = false;      // reached its target
    bool collecting = false;
    int wordsLeft = 0;
    // The letters the next card would follow: the first letter while the row is collecting.
    const std::string& NextPrefix() const { return collecting ? firstLetter : letters; }
};

struct TableView {
    std::vector<RowView> rows;
    char handLetter = 0;  // lower case; '?' for a joker, 0 for none
    int deckCount = 0;    // the number on the deck
    bool jokerOffered = false;
    bool undoOffered = false;  // the last placement can be taken back now
    // A row still in need of words that is busy collecting one (a row that reached its
    // target stays locked for good).
    bool AnyCollecting() const {
        for (const RowView& r : rows)
            if (r.collecting && !r.done) return true;
        return false;
    }
    bool AnyTappable() const {
        for (const RowView& r : rows)
            if (r.tappable) return true;
        return false;
    }
    // The first row the hand card can go to.
    int FirstTappable() const {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].tappable) return static_cast<int>(i);
        return 0;
    }
    int RowsInNeed() const {
        int n = 0;
        for (const RowView& r : rows) n += !r.done;
        return n;
    }
};

// What a player does next.
struct Move {
    enum class Kind { TapRow, PressDeck, BuyJoker, Wait, Undo };
    Kind kind = Kind::TapRow;
    int row = 0;
    static Move Tap(int row) { return {Kind::TapRow, row}; }
    static Move Deck() { return {Kind::PressDeck, 0}; }
    static Move Joker() { return {Kind::BuyJoker, 0}; }
    // Takes the last placement back (once a level, for coins).
    static Move Undo() { return {Kind::Undo, 0}; }
    // Lets the game clock run a moment (a row is busy collecting its word).
    static Move Pause() { return {Kind::Wait, 0}; }
};
