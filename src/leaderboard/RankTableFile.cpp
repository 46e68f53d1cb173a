/*
 * Writes rank tables as text and reads them back, all or nothing. Both sides run the same check
 * over the table line, the players line and the outcome lines in the order they stand in the file,
 * so a change to what one side mixes in must be made on the other too. The reader goes line by
 * line, holding one open table until its check line proves it whole.
 */
#include "leaderboard/RankTableFile.h"

#include <charconv>
#include <sstream>

namespace {

constexpr uint32_t kCheckStart = 2166136261u;

// The line break is mixed in as well, so moving characters from one line to the next changes the
// check even when the text run together is the same.
uint32_t Mix(uint32_t check, const std::string& line) {
    for (unsigned char c : line) check = (check ^ c) * 16777619u;
    return (check ^ '\n') * 16777619u;
}

std::string EntryLine(const RankTable::Entry& e) {
    std::ostringstream s;
    s << (e.outcome.won ? 1 : 0) << ' ' << e.outcome.words << ' ' << e.outcome.cardsLeft << ' ' << e.outcome.jokers
      << ' ' << e.players;
    return s.str();
}

// Whole non-negative numbers separated by single spaces, exactly `count` of them.
bool Numbers(const std::string& line, size_t count, std::vector<long long>& out, long long most = 1000000000) {
    out.clear();
    const char* p = line.data();
    const char* end = p + line.size();
    while (p < end) {
        long long n = 0;
        auto [next, ec] = std::from_chars(p, end, n);
        // The upper limit keeps the numbers of the outcome and players lines small enough for the
        // casts to int; the check line passes a higher one, as it needs all 32 bits.
        if (ec != std::errc() || n < 0 || n > most) return false;
        out.push_back(n);
        p = next;
        if (p < end && *p++ != ' ') return false;
        // A space at the very end has no number after it; without this test the loop would simply
        // stop there and accept the line.
        if (p == end && line.back() == ' ') return false;
    }
    return out.size() == count;
}

// Reads the tables line by line; the first fault stops it, naming the line.
class Reader {
public:
    RankTableFile::Read Run(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        while (_read.fault.empty() && std::getline(in, line)) {
            ++_lineNumber;
            // Dropped before the line is mixed into the check, so a copy saved with Windows line
            // ends still passes.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            Take(line);
        }
        if (_read.fault.empty() && _open) Fail("the table \"" + _name + "\" has no check line: the file is cut short");
        if (_read.fault.empty() && _read.tables.empty()) Fail("no table in the file");
        // One bad table empties the whole result: a caller gets each table of the file or none,
        // with the fault.
        if (!_read.fault.empty()) _read.tables.clear();
        return std::move(_read);
    }

private:
    void Fail(const std::string& why) {
        _read.fault = "rank tables, line " + std::to_string(_lineNumber) + ": " + why;
    }

    // The order of the tests matters: a table line is looked at first, so that one coming while a
    // table is still open is reported as a missing check line, and what matches no keyword has to
    // be an outcome.
    void Take(const std::string& line) {
        if (line.rfind("table ", 0) == 0) return Open(line);
        if (!_open) return Fail("expected \"table NAME\"");
        if (line.rfind("players ", 0) == 0) return Players(line);
        if (line.rfind("check ", 0) == 0) return Close(line);
        std::vector<long long> n;
        if (!Numbers(line, 5, n) || n[0] > 1 || n[4] == 0) return Fail("not an outcome line: \"" + line + "\"");
        _entries.push_back({{n[0] == 1, static_cast<int>(n[1]), static_cast<int>(n[2]), static_cast<int>(n[3])},
                            static_cast<int>(n[4])});
        _check = Mix(_check, line);
    }

    void Open(const std::string& line) {
        if (_open) return Fail("the table \"" + _name + "\" has no check line");
        _name = line.substr(6);
        if (_name.empty() || _read.tables.count(_name)) return Fail("a table without a name, or named twice");
        _open = true;
        // -1 stands for no players line yet. It lets Players refuse a second one, and makes Close
        // fail a table that never had one, since no sum of players equals it.
        _players = -1;
        _entries.clear();
        _check = Mix(kCheckStart, line);
    }

    void Players(const std::string& line) {
        std::vector<long long> n;
        if (_players >= 0 || !Numbers(line.substr(8), 1, n) || n[0] == 0) return Fail("a bad players line");
        _players = static_cast<int>(n[0]);
        _check = Mix(_check, line);
    }

    void Close(const std::string& line) {
        std::vector<long long> n;
        if (!Numbers(line.substr(6), 1, n, 0xffffffffLL) || static_cast<uint32_t>(n[0]) != _check)
            return Fail("the table \"" + _name + "\" fails its check: the file is damaged");
        // The check shows the lines are unchanged; this compares their sum with the players line,
        // so a table written with a wrong total is refused too.
        auto table = RankTable::FromEntries(_entries);
        if (!table || table->Players() != _players)
            return Fail("the table \"" + _name + "\" counts other players than it says");
        _read.tables.emplace(_name, std::move(*table));
        _open = false;
    }

    RankTableFile::Read _read;
    int _lineNumber = 0;
    bool _open = false;
    std::string _name;
    int _players = -1;
    std::vector<RankTable::Entry> _entries;
    uint32_t _check = kCheckStart;
};

}  // namespace

RankTableFile::Read RankTableFile::Parse(const std::string& text) { return Reader().Run(text); }

std::string RankTableFile::Write(const std::vector<std::pair<std::string, RankTable>>& tables,
                                 const std::string& notes) {
    std::ostringstream out;
    std::istringstream noteLines(notes);
    for (std::string note; std::getline(noteLines, note);) out << "# " << note << "\n";
    for (const auto& [name, table] : tables) {
        const std::string head = "table " + name;
        const std::string players = "players " + std::to_string(table.Players());
        // Starts as Open and Players do when reading. The notes stay outside the check, so they
        // can be edited freely.
        uint32_t check = Mix(Mix(kCheckStart, head), players);
        out << head << "\n" << players << "\n";
        for (const RankTable::Entry& e : table.Entries()) {
            const std::string line = EntryLine(e);
            check = Mix(check, line);
            out << line << "\n";
        }
        out << "check " << check << "\n";
    }
    return out.str();
}

std::string RankTableFile::LevelKey(int level) { return "level " + std::to_string(level); }

std::string RankTableFile::DailyKey(int level, uint32_t seed) {
    return "daily " + std::to_string(level) + " " + std::to_string(seed);
}
