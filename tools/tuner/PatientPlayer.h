#pragma once
#include "Player.h"
#include "record/PatientRule.h"

class WordOdds;

// Plays as a strong, unhurried player, by the game's PatientRule: each card to the row it
// brings nearest to a word, a collection waited out for the best row, a card that hurts
// every row held under the deck (or, with money, swapped for a joker when offered). With money it may also take back its last placement, once a level, as the game
// allows: it looks one card ahead, since the card dealt after the placement is dealt again
// after the undo, and undoes only when playing both cards another way beats keeping the
// placement by more than the undo is worth.
class PatientPlayer : public Player {
public:
    // undoes: whether the player with money takes placements back (off, to measure what the
    // undo brings).
    PatientPlayer(const WordOdds& odds, bool buysJoker, bool undoes = true)
        : _rule(odds), _odds(odds), _buysJoker(buysJoker), _undoes(buysJoker && undoes) {}
    std::string Name() const override {
        return !_buysJoker ? "patient" : _undoes ? "patient_joker" : "patient_joker_no_undo";
    }
    bool BringsJokerMoney() const override { return _buysJoker; }
    void NewGame(uint32_t seed) override;
    Move Choose(const TableView& table) override;

    // See PatientRule::Gain.
    double Gain(const RowView& row, char letter, int rowsInNeed) const { return _rule.Gain(row, letter, rowsInNeed); }

    // What taking back the placement on lastRow (its last letter) would bring over keeping
    // it, in cards the rows need, and where the card taken back would then go (-1: held).
    struct UndoPlan {
        double advantage = 0;
        int row = -1;
    };
    UndoPlan PlanUndo(const TableView& table, int lastRow) const;
    // The least advantage an undo must bring, in cards: its coins could go to a joker, a level
    // has only one undo, and the card dealt after it may differ when the deal helps a row.
    // Measured: below about two cards the undo is spent on small gains and wins fewer levels
    // than no undo at all.
    static constexpr double kUndoWorth = 3.0;

private:
    using Choice = PatientRule::Choice;
    struct Placement {
        int row = -1;
        char letter = 0;
        int deck = 0;         // the deck's count as the card was in the hand
        int plannedRow = -1;  // after an undo: where the card goes, or -1 to hold it
    };
    // avoidRow: a row the hand card must not go to (where it was just taken back from).
    Choice BestRow(const TableView& table, int avoidRow) const { return _rule.BestRow(table, avoidRow); }
    // What the hand card brings on this table as the player would play it: the best row's
    // gain when it helps, nothing when it can be held, else the least harm.
    double HandValue(const TableView& table) const;
    // The hand card's value when the held card comes back to the hand after it.
    double ValueThenHeld(const TableView& table, char held) const;
    TableView WithCardOn(const TableView& table, int row, char letter) const;
    bool TakesBack(const TableView& table) const;
    Move PlayTakenBack(const TableView& table, const Choice& best) const;

    PatientRule _rule;
    const WordOdds& _odds;
    bool _buysJoker;
    bool _undoes;
    Placement _lastTap;  // the last move, when it put a card on a row
    Placement _takenBack;
};
