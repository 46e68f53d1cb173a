#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The tuner's command line.
struct TunerOptions {
    std::vector<int> levels;  // empty: every level of the design
    int seeds = 1000;         // seeds 1 to this
    std::vector<std::string> players{"random", "greedy", "careful", "patient", "patient_joker"};
    int workers = 0;  // 0: one per core
    std::string assetsDir;
    std::string designFile;  // default: design.json in the assets
    double deckScale = 1.0;
    float frameSeconds = 1.0f / 30.0f;
    std::string csvFile;
    std::string tableFile;
    std::string gamesFile;
    // --replay LEVEL:SEED plays that one game with each player and prints every move;
    // --replay FILE plays a level record the game exported.
    std::optional<std::pair<int, uint32_t>> replay;
    std::string replayFile;
    // --record-games DIR plays the recipes of DIR/games.txt and writes their records.
    std::string recordGamesDir;
    // --rank-tables DIR makes the leaderboard's rank tables there: DIR/levels.txt for the
    // levels, or with --rotation FILE DIR/daily.txt for the deals the rotation names.
    std::string rankTablesDir;
    std::string rotationFile;
    int fieldSize = 10000;
    // --daily-rotation FILE plays the patient player and writes the daily's rotation.
    std::string dailyRotationFile;
    // --stars FILE plays the patient player and writes the practice stars' thresholds.
    std::string starsFile;
    bool help = false;

    static constexpr const char* kUsage =
        "Usage: lexideck-tuner [options]\n"
        "  --levels LIST      levels to play, e.g. 1-60 or 3,5,10-12 (default: all)\n"
        "  --seeds N          games per level and player, seeds 1 to N (default 1000)\n"
        "  --players LIST     of random, greedy, careful, careful_joker, patient, patient_joker,\n"
        "                     patient_joker_no_undo (default: all but the last and careful_joker)\n"
        "  --workers N        processes to play in (default: one per core)\n"
        "  --assets DIR       the game's assets folder (word lists, design.json)\n"
        "  --design FILE      the design file to measure (default: design.json in the assets)\n"
        "  --deck-scale X     play every deck at X times its size (default 1)\n"
        "  --frame SECONDS    the fixed frame step of the game clock (default 1/30)\n"
        "  --csv FILE         write one row per level and player\n"
        "  --table FILE       write the per-level table (markdown) to a file too\n"
        "  --games FILE       write one CSV row per game played\n"
        "  --replay LEVEL:SEED  play one game with each chosen player, printing every move\n"
        "  --replay FILE      play a level record again and print how it ended, with a hash of\n"
        "                     its final state; exits 1 if an action takes no effect at its time\n"
        "                     or the record was made with other data\n"
        "  --record-games DIR play every recipe of DIR/games.txt (the recorded games of the\n"
        "                     tests) and write each game's record and end state there\n"
        "  --rank-tables DIR  play the leaderboard's field of simulated players on every level\n"
        "                     chosen and write their rank tables to DIR/levels.txt\n"
        "  --rotation FILE    with --rank-tables: play the field on each deal of the daily's\n"
        "                     rotation instead and write DIR/daily.txt\n"
        "  --field N          simulated players in the field (default 10000)\n"
        "  --daily-rotation FILE  play the patient player over the levels and seeds and write\n"
        "                     the daily's rotation (middle-to-hard levels, seeds it won) to\n"
        "                     FILE; prints the rotation as a table\n"
        "  --stars FILE       play the patient player over the levels and seeds and write the\n"
        "                     practice stars' thresholds (assets/campaign/stars.txt) to FILE\n"
        "  --help             show this help\n";

    // Fills the options; on a fault returns a message naming it.
    static std::optional<std::string> Parse(int argc, char** argv, TunerOptions& out);
};
