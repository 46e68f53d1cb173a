#pragma once
#include "record/TableView.h"

class WordOdds;

// How a strong, unhurried player places a card, the strongest the level tuner knows: it
// weighs every row that still needs words, a row busy collecting its word too (counted from
// the first letter its next word keeps), and waits out the collection when that row is the
// best place. A card that would hurt every row is held under the next one by pressing the
// deck (or, with money for one, swapped for a joker when offered); with the deck empty it
// goes where it does least harm. The tuner's patient players play by it, and so does the
// search for a winning change after the change it tries.
class PatientRule {
public:
    static constexpr double kDies = -1e12;
    // The row the hand card helps most (-1: none takes it), what it gains there, and whether
    // that row is collecting, so the card waits for it.
    struct Choice {
        int row = -1;
        double gain = kDies;
        bool collecting = false;
    };

    explicit PatientRule(const WordOdds& odds) : _odds(odds) {}

    // How much putting the letter on the row's next slot lowers the cards the row needs,
    // counting from the letters it will have when it takes the card; below zero when the
    // letter makes the row harder to finish, and lowest when the letter dies there.
    double Gain(const RowView& row, char letter, int rowsInNeed) const;
    // What the best letter would gain: a joker's worth on the row.
    double JokerGain(const RowView& row, int rowsInNeed) const;
    // avoidRow: a row the hand card must not go to.
    Choice BestRow(const TableView& table, int avoidRow = -1) const;
    // The move for the hand card whose best row is `best`; buysJoker: a joker is bought, when
    // offered, for a card that would hurt every row.
    static Move Choose(const TableView& table, const Choice& best, bool buysJoker);
    Move Choose(const TableView& table) const { return Choose(table, BestRow(table), false); }

private:
    const WordOdds& _odds;
};
