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
    // The same, with the player's own choices seeded apart from the deal: many players on
    // one deal, each playing in a way of its own.
    GameRecord Play(Player& player, int level, uint32_t seed, uint32_t playerSeed);

private:
    GameRecord PlaySeeded(Player& player, int level, uint32_t seed, uint32_t playerSeed, std::ostream* log);
    void NoteDeal(const TableView& table, GameRecord& record);
    bool FitsSomeRow(const TableView& table) const;

    HeadlessLevel& _play;
    const WordOdds& _odds;
    int _jokerPrice;
    int _undoPrice;
    int _lastDeck = 0;
    int _deadRun = 0;
};
