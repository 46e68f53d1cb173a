#pragma once
#include "Player.h"

class WordOdds;

// Completes a word when the card does that, else puts it where the most words stay
// possible; a card that fits nowhere goes on the first row that takes it.
class GreedyPlayer : public Player {
public:
    explicit GreedyPlayer(const WordOdds& odds) : _odds(odds) {}
    std::string Name() const override { return "greedy"; }
    Move Choose(const TableView& table) override;

private:
    const WordOdds& _odds;
};
