#pragma once
#include <cstdint>
#include <iosfwd>

#include "GameRecord.h"

class HeadlessLevel;
class Player;
class WordOdds;
struct TableView;

// Plays one level with one player through the headless level and keeps the tally; with a log,
// writes every move and what came of it.
class GameRunner {
public:
    // A player who brings money brings a joker's price and an undo's.
    GameRunner(HeadlessLevel& play, const WordOdds& odds, int jokerPrice, int undoPrice)
        : _play(play), _odds(odds), _jokerPrice(jokerPrice), _undoPrice(undoPrice) {}

    GameRecord Play(Player& player, int level, uint32_t seed, std::ostream* log = nullptr);

private:
    void NoteDeal(const TableView& table, GameRecord& record);
    bool FitsSomeRow(const TableView& table) const;

    HeadlessLevel& _play;
    const WordOdds& _odds;
    int _jokerPrice;
    int _undoPrice;
    int _lastDeck = 0;
    int _deadRun = 0;
};
