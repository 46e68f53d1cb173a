#pragma once
#include <cstdint>
#include <iosfwd>

#include "GameRecord.h"

class LevelSession;
class Player;
class WordOdds;
struct TableView;

// Plays one level with one player through a session and keeps the tally; with a log,
// writes every move and what came of it.
class GameRunner {
public:
    GameRunner(LevelSession& session, const WordOdds& odds, int jokerPrice)
        : _session(session), _odds(odds), _jokerPrice(jokerPrice) {}

    GameRecord Play(Player& player, int level, uint32_t seed, std::ostream* log = nullptr);

private:
    void NoteDeal(const TableView& table, GameRecord& record);
    bool FitsSomeRow(const TableView& table) const;

    LevelSession& _session;
    const WordOdds& _odds;
    int _jokerPrice;
    int _lastDeck = 0;
    int _deadRun = 0;
};
