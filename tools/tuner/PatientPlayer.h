#pragma once
#include "Player.h"

class WordOdds;

// Plays as a strong, unhurried player: weighs every row that still needs words, a row busy
// collecting its word too (it takes the card once it is back to its first letter), and
// waits out the collection when that row is the best place. A card that would hurt every
// row is held under the next one by pressing the deck; with money for a joker, buys one
// when offered for such a card instead. With the deck empty, the card goes where it does
// least harm. With money it also takes back its last placement when the card dealt after it
// would hurt every row, and puts the card elsewhere or holds it; once a level, as the game
// allows.
class PatientPlayer : public Player {
public:
    PatientPlayer(const WordOdds& odds, bool buysJoker) : _odds(odds), _buysJoker(buysJoker) {}
    std::string Name() const override { return _buysJoker ? "patient_joker" : "patient"; }
    bool BringsJokerMoney() const override { return _buysJoker; }
    void NewGame(uint32_t seed) override;
    Move Choose(const TableView& table) override;

    // How much putting the letter on the row's next slot lowers the cards the row needs,
    // counting from the letters it will have when it takes the card; below zero when the
    // letter makes the row harder to finish, and lowest when the letter dies there.
    double Gain(const RowView& row, char letter, int rowsInNeed) const;

private:
    struct Choice {
        int row = -1;
        double gain = 0;
        bool collecting = false;
    };
    struct Placement {
        int row = -1;
        char letter = 0;
        int deck = 0;  // the deck's count as the card was in the hand
    };
    // avoidRow: a row the hand card must not go to (where it was just taken back from).
    Choice BestRow(const TableView& table, int avoidRow) const;
    bool TakesBack(const TableView& table, const Choice& best) const;
    Move ChooseAfter(const TableView& table, const Choice& best);
    double JokerGain(const RowView& row, int rowsInNeed) const;

    const WordOdds& _odds;
    bool _buysJoker;
    Placement _lastTap;  // the last move, when it put a card on a row
    Placement _takenBack;
};
