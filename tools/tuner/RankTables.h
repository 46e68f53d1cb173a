#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TunerRun.h"

// Makes the leaderboard's rank tables: the field (RankField) plays each campaign level, or
// each deal of the daily's rotation, and every table counts how its games ended.
class RankTables {
public:
    struct Deal {
        int level = 0;
        uint32_t seed = 0;
    };
    // The rotation's deals: "<level> <level seed>" a line, '#' lines are notes. Nothing, with
    // the fault in `fault`, when a line is neither.
    static std::optional<std::vector<Deal>> ReadRotation(const std::string& text, std::string& fault);

    // Writes `file` (levels.txt or daily.txt); returns the process's exit code.
    static int MakeLevelTables(const std::vector<int>& levels, int fieldSize, const TunerPlace& place, int workers,
                               const std::string& file, std::ostream& out, std::ostream& err);
    static int MakeDailyTables(const std::vector<Deal>& deals, int fieldSize, const TunerPlace& place, int workers,
                               const std::string& file, std::ostream& out, std::ostream& err);
};
