#pragma once
#include "Player.h"

class WordOdds;

// Estimates the cards each row still needs and plays where the card lowers that most. A
// card that fits no row waits for a row that is collecting its word, else is held under the
// next one by pressing the deck while the deck has cards; with money for a joker, buys one
// when offered for such a card instead.
class CarefulPlayer : public Player {
public:
    CarefulPlayer(const WordOdds& odds, bool buysJoker) : _odds(odds), _buysJoker(buysJoker) {}
    std::string Name() const override { return _buysJoker ? "careful_joker" : "careful"; }
    bool BringsJokerMoney() const override { return _buysJoker; }
    Move Choose(const TableView& table) override;

    // How much putting the letter on the row lowers the cards it needs; below zero when it
    // dies there.
    double Gain(const RowView& row, char letter) const;

private:
    double JokerGain(const RowView& row) const;

    const WordOdds& _odds;
    bool _buysJoker;
};
