#pragma once
#include <cstdint>
#include <string>

#include "TableView.h"

// One way of playing: looks at the table and picks the next move. Only called when the
// hand holds a card and some row takes it.
class Player {
public:
    virtual ~Player() = default;
    virtual std::string Name() const = 0;
    virtual void NewGame(uint32_t /*seed*/) {}
    // The currency the player brings to the level (enough for a joker, or none).
    virtual bool BringsJokerMoney() const { return false; }
    virtual Move Choose(const TableView& table) = 0;

protected:
    // The first row the hand card can go to.
    static int FirstTappable(const TableView& table) { return table.FirstTappable(); }
};
