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
    GameRunner(HeadlessLevel& play, const WordOdds& odds, int jokerPrice)
        : _play(play), _odds(odds), _jokerPrice(jokerPrice) {}

    GameRecord Play(Player& player, int level, uint32_t seed, std::ostream* log = nullptr);

private:
    void NoteDeal(const TableView& table, GameRecord& record);
    bool FitsSomeRow(const TableView& table) const;

    HeadlessLevel& _play;
    const WordOdds& _odds;
    int _jokerPrice;
    int _lastDeck = 0;
    int _deadRun = 0;
};
