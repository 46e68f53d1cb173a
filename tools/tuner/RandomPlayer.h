#pragma once
#include <random>

#include "Player.h"

// Puts every card on any row that takes it, picked at random.
class RandomPlayer : public Player {
public:
    std::string Name() const override { return "random"; }
    void NewGame(uint32_t seed) override { _choice.seed(seed * 2654435761u + 1); }
    Move Choose(const TableView& table) override;

private:
    std::mt19937 _choice;
};
