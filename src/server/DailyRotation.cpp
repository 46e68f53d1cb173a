/*
 * Parses the list of daily deals and picks one by a date's day number. Reading stops at the first
 * bad line, so a caller gets either a whole rotation or a fault, and DealFor can count on at least
 * one entry.
 */
#include "server/DailyRotation.h"

#include <fstream>
#include <sstream>

#include "server/CivilDate.h"

DailyRotation::Read DailyRotation::FromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return {std::nullopt, path + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    Read read = FromText(text.str());
    if (!read.rotation) read.fault = path + ": " + read.fault;
    return read;
}

DailyRotation::Read DailyRotation::FromText(const std::string& text) {
    DailyRotation rotation;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Notes and empty lines are counted too, so the number in a fault matches the one an
        // editor shows.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        // Wider than the stored types, so that a seed of 4294967296 is seen and refused instead of
        // wrapping to 0.
        long long level = 0, seed = -1;
        std::string rest;
        // Reading a third field must fail: "3 17 x" is refused.
        if (!(fields >> level >> seed) || (fields >> rest) || level < 1 || seed < 0 || seed > 0xffffffffLL)
            return {std::nullopt, "line " + std::to_string(number) + " is not \"<level> <seed>\""};
        rotation._entries.emplace_back(static_cast<int>(level), static_cast<uint32_t>(seed));
    }
    // An empty list would make DealFor divide by zero.
    if (rotation._entries.empty()) return {std::nullopt, "no deals in the rotation"};
    return {rotation, ""};
}

std::optional<DailyDeal> DailyRotation::DealFor(const std::string& date) const {
    const std::optional<int64_t> day = CivilDate::DayNumber(date);
    if (!day) return std::nullopt;
    const auto n = static_cast<int64_t>(_entries.size());
    // In C++ the remainder of a negative number is negative. With three entries, day -1 gives -1,
    // then 2, then 2: the last entry.
    const auto& [level, seed] = _entries[static_cast<size_t>(((*day % n) + n) % n)];
    return DailyDeal{date, level, seed};
}
