#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "LevelStats.h"
#include "SteadyWinner.h"

struct LevelData;

// Writes the figures as the per-level table a designer reads, and as CSV.
class TableWriter {
public:
    static constexpr const char* kCsvHeader =
        "level,player,games,wins,win_rate,median_cards_left,median_words_on_loss,blackouts_per_game,"
        "dead_run_p50,dead_run_p95,jokers_per_game,undos_per_game";

    // stats: for each level in order, one entry per player in the run's order.
    static void Csv(std::ostream& out, const std::vector<std::vector<LevelStats>>& stats);
    // With a steady winner's walk (one entry per level), its coins and jokers too.
    static void Markdown(std::ostream& out, const std::vector<std::vector<LevelStats>>& stats,
                         const std::vector<const LevelData*>& levels, const std::vector<SteadyWinnerLevel>& steady = {});
};
