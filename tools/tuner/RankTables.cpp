#include "RankTables.h"

#include <chrono>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "RankField.h"
#include "leaderboard/RankTableFile.h"

namespace {

struct Group {
    std::string name;
    std::vector<TunerJob> jobs;
};

RankTable Tally(const std::vector<GameRecord>& records, size_t from, size_t count) {
    std::map<std::tuple<int, int, int, int>, int> counts;
    for (size_t i = from; i < from + count; ++i) {
        const GameRecord& r = records[i];
        ++counts[{r.won != 0 && r.settled != 0, r.words, r.cardsLeft, r.jokers}];
    }
    std::vector<RankTable::Entry> entries;
    for (const auto& [o, n] : counts)
        entries.push_back({{std::get<0>(o) != 0, std::get<1>(o), std::get<2>(o), std::get<3>(o)}, n});
    return *RankTable::FromEntries(std::move(entries));
}

int PlayAndWrite(const std::vector<Group>& groups, const std::vector<std::string>& players, const TunerPlace& place,
                 int workers, const std::string& file, const std::string& notes, std::ostream& out, std::ostream& err) {
    std::vector<TunerJob> jobs;
    for (const Group& g : groups) jobs.insert(jobs.end(), g.jobs.begin(), g.jobs.end());
    const auto start = std::chrono::steady_clock::now();
    std::vector<GameRecord> records;
    try {
        records = PlayJobsInWorkers(jobs, players, place, workers);
    } catch (const std::exception& e) {
        err << "lexideck-tuner: " << e.what() << "\n";
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<std::pair<std::string, RankTable>> tables;
    size_t next = 0;
    for (const Group& g : groups) {
        tables.emplace_back(g.name, Tally(records, next, g.jobs.size()));
        next += g.jobs.size();
    }
    std::ofstream write(file, std::ios::binary);
    write << RankTableFile::Write(tables, notes);
    write.close();
    if (!write) {
        err << "lexideck-tuner: cannot write " << file << "\n";
        return 1;
    }
    out << "wrote " << tables.size() << " rank table" << (tables.size() == 1 ? "" : "s") << " to " << file << ": "
        << records.size() << " games in " << static_cast<int>(seconds + 0.5) << " s on " << workers << " worker"
        << (workers == 1 ? "" : "s") << " (" << static_cast<long>(seconds > 0 ? records.size() / seconds : 0)
        << " games a second)\n";
    return 0;
}

std::string Notes(const std::string& what, int fieldSize) {
    std::ostringstream s;
    s << "Lexideck rank tables: " << what << ", each played by a field of " << fieldSize << " simulated players\n"
      << "(the tuner's random, greedy, careful and patient players, slipping on none to half of their cards).\n"
      << "Made by lexideck-tuner --rank-tables; do not edit by hand: every table ends with a check.";
    return s.str();
}

}  // namespace

std::optional<std::vector<RankTables::Deal>> RankTables::ReadRotation(const std::string& text, std::string& fault) {
    std::vector<Deal> deals;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        long long level = 0, seed = 0;
        std::string rest;
        if (!(fields >> level >> seed) || (fields >> rest) || level < 1 || seed < 0 || seed > 0xffffffffLL) {
            fault = "rotation, line " + std::to_string(lineNumber) + ": expected \"<level> <level seed>\"";
            return std::nullopt;
        }
        deals.push_back({static_cast<int>(level), static_cast<uint32_t>(seed)});
    }
    if (deals.empty()) fault = "the rotation names no deal";
    if (deals.empty()) return std::nullopt;
    return deals;
}

int RankTables::MakeLevelTables(const std::vector<int>& levels, int fieldSize, const TunerPlace& place, int workers,
                                const std::string& file, std::ostream& out, std::ostream& err) {
    std::vector<std::string> players;
    std::vector<Group> groups;
    for (int level : levels) groups.push_back({RankTableFile::LevelKey(level), RankField::LevelJobs(level, fieldSize, players)});
    return PlayAndWrite(groups, players, place, workers, file, Notes("the campaign's levels", fieldSize), out, err);
}

int RankTables::MakeDailyTables(const std::vector<Deal>& deals, int fieldSize, const TunerPlace& place, int workers,
                                const std::string& file, std::ostream& out, std::ostream& err) {
    std::vector<std::string> players;
    std::vector<Group> groups;
    for (const Deal& d : deals)
        groups.push_back({RankTableFile::DailyKey(d.level, d.seed), RankField::DealJobs(d.level, d.seed, fieldSize, players)});
    return PlayAndWrite(groups, players, place, workers, file, Notes("the daily's deals", fieldSize), out, err);
}
