#pragma once
#include <cstdint>
#include <memory>
#include <random>

#include "Player.h"

// A player of the rank tables' field: plays as another player does, but now and then slips
// and puts the card on a row picked at random, as a player in a hurry might. The slip
// chance sets how well it plays; its own seed makes each such player's slips its own.
class SlippingPlayer : public Player {
public:
    SlippingPlayer(std::unique_ptr<Player> base, int slipPercent) : _base(std::move(base)), _slipPercent(slipPercent) {}
    std::string Name() const override { return _base->Name() + "~" + std::to_string(_slipPercent); }
    bool BringsJokerMoney() const override { return _base->BringsJokerMoney(); }
    void NewGame(uint32_t seed) override;
    Move Choose(const TableView& table) override;

private:
    std::unique_ptr<Player> _base;
    int _slipPercent;
    std::mt19937 _slips;
};
