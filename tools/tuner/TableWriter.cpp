/*
 * Prints the figures of a run as CSV, a line per level and player, or as a markdown table, a row
 * per level. The markdown table picks one lead player from the first level's entries and looks
 * that player up by name in every later level, so each level must hold the same players in the
 * same order. The columns of the steady winner and the note on them appear only when the walk has
 * one entry per level.
 */
#include "TableWriter.h"

#include <cstdio>
#include <ostream>

#include "data/GameDesignData.h"

namespace {
std::string Fixed(double v, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

std::string Percent(const LevelStats& s) {
    // winRate is a fraction: 0.425 with 17 wins prints as "42.5% (17)".
    return Fixed(100.0 * s.winRate, 1) + "% (" + std::to_string(s.wins) + ")";
}

std::string RowsAndTargets(const LevelData& level) {
    std::string out;
    for (size_t i = 0; i < level.wordLengths.size(); ++i) {
        if (!out.empty()) out += " ";
        // A row length without a matching target count shows 0: lengths 4 and 5 with the single
        // count 3 give "4x3 5x0".
        out += std::to_string(level.wordLengths[i]) + "x" +
               std::to_string(i < level.targetCounts.size() ? level.targetCounts[i] : 0);
    }
    return out;
}

// The figures of play itself come from the most thoughtful player of the run.
const LevelStats& Lead(const std::vector<LevelStats>& players) {
    // The order of this list decides, not the order of the run. If none of these names played, the
    // first entry leads, so players must not be empty.
    for (const char* name : {"patient", "careful", "patient_joker", "careful_joker", "greedy"})
        for (const LevelStats& s : players)
            if (s.player == name) return s;
    return players.front();
}

// The pointer leads into the caller's vector and holds only as long as that vector is unchanged;
// null means the player is not in it.
const LevelStats* Named(const std::vector<LevelStats>& players, const std::string& name) {
    for (const LevelStats& s : players)
        if (s.player == name) return &s;
    return nullptr;
}

// The player whose jokers the table counts: the buyer that plays as the lead does.
const LevelStats* JokerBuyer(const std::vector<LevelStats>& players, const std::string& lead) {
    // For the lead "careful" this looks for "careful_joker" first. A lead that buys jokers itself,
    // such as "patient_joker", finds nothing under "patient_joker_joker" and is then found by one
    // of the fixed names below.
    if (const LevelStats* same = Named(players, lead + "_joker")) return same;
    if (const LevelStats* patient = Named(players, "patient_joker")) return patient;
    return Named(players, "careful_joker");
}
// What the steady winner's columns mean, and how often it buys a joker late on.
void SteadyWinnerNote(std::ostream& out, const std::vector<SteadyWinnerLevel>& steady) {
    const GameDesignData& design = GameDesignData::Get();
    out << "\nA steady winner plays each level until it wins it, from level 1 on, with only the coins its wins"
           " bring (" << design.scorePerWord << " a word); holding a joker's price and an undo's ("
        << design.jokerCardPrice << " and " << design.undoPrice << ") it plays as patient_joker, else as patient. Its columns are the coins it holds as it starts the"
           " level and the jokers it buys there, retries included, over many walks.";
    // A walk that stops short of a start level gets no sentence for it: with 20 levels only the
    // one from level 10 is written.
    for (int from : {10, 30})
        if (static_cast<int>(steady.size()) >= from) {
            const double perLevel = SteadyWinner::JokersALevelFrom(steady, from);
            out << " From level " << from << " on it buys " << Fixed(perLevel, 2) << " a level";
            // The test keeps 1 / perLevel from dividing by zero; 0.25 jokers a level reads as one
            // every 4.0 levels.
            if (perLevel > 0) out << ", one every " << Fixed(1 / perLevel, 1) << " levels";
            out << ".";
        }
    out << "\n";
}
}  // namespace

void TableWriter::Csv(std::ostream& out, const std::vector<std::vector<LevelStats>>& stats) {
    // The values below follow the column order of kCsvHeader, so a new figure has to go into both
    // at the same place.
    out << kCsvHeader << "\n";
    for (const auto& level : stats)
        for (const LevelStats& s : level)
            out << s.level << "," << s.player << "," << s.games << "," << s.wins << "," << Fixed(s.winRate, 4) << ","
                << Fixed(s.medianCardsLeft, 1) << "," << Fixed(s.medianWordsOnLoss, 1) << ","
                << Fixed(s.blackoutsPerGame, 3) << "," << s.deadRunP50 << "," << s.deadRunP95 << ","
                << Fixed(s.jokersPerGame, 3) << "," << Fixed(s.undosPerGame, 3) << "\n";
}

void TableWriter::Markdown(std::ostream& out, const std::vector<std::vector<LevelStats>>& stats,
                           const std::vector<const LevelData*>& levels, const std::vector<SteadyWinnerLevel>& steady) {
    if (stats.empty() || stats.front().empty()) return;
    const std::string lead = Lead(stats.front()).player;
    // steady is indexed by table row further down, so a walk of another length, the empty default
    // included, drops its two columns.
    const bool walked = steady.size() == stats.size();
    out << "| level | rows (length x words) | deck |";
    for (const LevelStats& s : stats.front()) out << " " << s.player << " wins |";
    out << " cards left on a win | words on a loss | unknown words a game | dead run p50 | dead run p95 |"
           " jokers a game | undos a game |"
        << (walked ? " steady winner's coins | steady winner's jokers |" : "") << "\n|---:|---|---:|";
    // One alignment cell for each player's wins column. The seven fixed cells after them match the
    // seven figures from cards left to undos, and the count must stay equal to the header's.
    for (size_t i = 0; i < stats.front().size(); ++i) out << "---:|";
    out << "---:|---:|---:|---:|---:|---:|---:|" << (walked ? "---:|---:|" : "") << "\n";
    for (size_t i = 0; i < stats.size(); ++i) {
        // levels may be shorter than stats; the cells for rows and deck are then left blank.
        const LevelData* level = i < levels.size() ? levels[i] : nullptr;
        out << "| " << stats[i].front().level << " | " << (level ? RowsAndTargets(*level) : "") << " | "
            << (level ? std::to_string(level->cardPackSize) : "") << " |";
        for (const LevelStats& s : stats[i]) out << " " << Percent(s) << " |";
        // Dereferenced without a test: this relies on every level holding the lead found in the
        // first one.
        const LevelStats& s = *Named(stats[i], lead);
        // Without a buyer in the run, the joker and undo columns fall back to the lead's own
        // figures.
        const LevelStats* joker = JokerBuyer(stats[i], lead);
        out << " " << Fixed(s.medianCardsLeft, 1) << " | " << Fixed(s.medianWordsOnLoss, 1) << " | "
            << Fixed(s.blackoutsPerGame, 2) << " | " << s.deadRunP50 << " | " << s.deadRunP95 << " | "
            << Fixed((joker ? *joker : s).jokersPerGame, 2) << " | " << Fixed((joker ? *joker : s).undosPerGame, 2)
            << " |";
        if (walked) out << " " << Fixed(steady[i].coinsAtStart, 0) << " | " << Fixed(steady[i].jokers, 2) << " |";
        out << "\n";
    }
    const LevelStats* buyer = JokerBuyer(stats.front(), lead);
    out << "\nFigures after the win rates are the " << lead << " player's"
        << (buyer ? "; jokers and undos are those the " + buyer->player + " player bought" : std::string())
        << ". A dead run is the longest run of dealt cards that fitted no row.\n";
    if (walked) SteadyWinnerNote(out, steady);
}
