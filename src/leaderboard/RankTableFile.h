#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "leaderboard/RankTable.h"

// The rank tables as the tuner writes them and the game reads them: a compact text file of
// tables, each named by its deal, its outcomes one a line, and a check that ends it.
//
//   table level 12
//   players 10000
//   1 6 4 0 212        won, words, cards left, jokers, players
//   ...
//   check 2166136261   of the table's name and its lines, so a damaged copy is told apart
//
// Lines starting with '#' are notes.
class RankTableFile {
public:
    struct Read {
        std::map<std::string, RankTable> tables;
        std::string fault;  // empty when every table read whole
    };

    static Read Parse(const std::string& text);
    static std::string Write(const std::vector<std::pair<std::string, RankTable>>& tables, const std::string& notes);

    // The names of a campaign level's table and of a daily deal's.
    static std::string LevelKey(int level);
    static std::string DailyKey(int level, uint32_t seed);
};
