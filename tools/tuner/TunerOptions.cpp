/*
 * Reads the command line from left to right into a TunerOptions and stops at the first fault,
 * returned as a message; an empty result means every argument was taken. Each flag must first be
 * known and have a value after it, then the value is parsed and range-checked by the line for that
 * flag. Options read before a fault stay set, so the caller should not use them after a message.
 */
#include "TunerOptions.h"

#include <charconv>
#include <cstdlib>

namespace {
bool ParseInt(const std::string& s, long long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // std::from_chars stops at the first character that is no digit, so the end test is what
    // refuses "12x". Overflow comes back in ec, and a leading plus or space is refused too.
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> out;
    size_t start = 0;
    // The index runs one past the last character so that the last part is pushed as well. Empty
    // parts are kept: "a,,b" gives three parts and an empty string gives one.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == by) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

bool ParseLevels(const std::string& s, std::vector<int>& out) {
    for (const std::string& part : Split(s, ',')) {
        const size_t dash = part.find('-');
        long long a = 0, b = 0;
        // "3,5,10-12" becomes 3, 5, 10, 11, 12. A level named twice is kept twice, and "-5" is
        // refused because the part before its dash is empty.
        if (dash == std::string::npos) {
            if (!ParseInt(part, a)) return false;
            b = a;
        } else if (!ParseInt(part.substr(0, dash), a) || !ParseInt(part.substr(dash + 1), b)) {
            return false;
        }
        // The upper bound limits how much one range can add and keeps the cast to int below in
        // range.
        if (a < 1 || b < a || b > 100000) return false;
        for (long long n = a; n <= b; ++n) out.push_back(static_cast<int>(n));
    }
    return !out.empty();
}

bool KnownPlayer(const std::string& name) {
    for (const char* known : {"random", "greedy", "careful", "careful_joker", "patient", "patient_joker",
                              "patient_joker_no_undo"})
        if (name == known) return true;
    return false;
}
}  // namespace

std::optional<std::string> TunerOptions::Parse(int argc, char** argv, TunerOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            o.help = true;
            // Parsing goes on after the help flag, so a later bad option still returns its
            // message.
            continue;
        }
        // A new option needs its name here as well as a line below; without it the flag is refused
        // as unknown.
        const bool takesValue = flag == "--levels" || flag == "--seeds" || flag == "--players" ||
                                flag == "--workers" || flag == "--assets" || flag == "--design" ||
                                flag == "--deck-scale" || flag == "--frame" || flag == "--csv" ||
                                flag == "--table" || flag == "--replay" || flag == "--games" ||
                                flag == "--record-games" || flag == "--rank-tables" || flag == "--rotation" ||
                                flag == "--field" || flag == "--daily-rotation" ||
                                flag == "--stars";
        if (!takesValue) return "unknown option " + flag;
        if (i + 1 >= argc) return flag + " needs a value";
        const std::string value = argv[++i];
        long long n = 0;
        bool ok = true;
        if (flag == "--levels") ok = ParseLevels(value, o.levels = {});
        // The comma makes the assignment run even when the check fails; the bad number does no
        // harm to a caller that heeds the message returned at the end of the loop.
        if (flag == "--seeds") ok = ParseInt(value, n) && n >= 1 && n <= 10000000, o.seeds = static_cast<int>(n);
        if (flag == "--workers") ok = ParseInt(value, n) && n >= 1 && n <= 1024, o.workers = static_cast<int>(n);
        if (flag == "--assets") o.assetsDir = value;
        if (flag == "--design") o.designFile = value;
        if (flag == "--csv") o.csvFile = value;
        if (flag == "--table") o.tableFile = value;
        if (flag == "--games") o.gamesFile = value;
        if (flag == "--record-games") o.recordGamesDir = value;
        if (flag == "--rank-tables") o.rankTablesDir = value;
        if (flag == "--rotation") o.rotationFile = value;
        if (flag == "--field") ok = ParseInt(value, n) && n >= 1 && n <= 1000000, o.fieldSize = static_cast<int>(n);
        if (flag == "--daily-rotation") o.dailyRotationFile = value;
        if (flag == "--stars") o.starsFile = value;
        if (flag == "--players") {
            o.players = Split(value, ',');
            // An empty part is no known player, so "greedy," is refused, and so are slipping names
            // such as "careful~30".
            for (const std::string& p : o.players) ok = ok && KnownPlayer(p);
        }
        if (flag == "--deck-scale" || flag == "--frame") {
            char* end = nullptr;
            const double x = std::strtod(value.c_str(), &end);
            // An empty value passes the end test but parses as 0, which x > 0 refuses; that test
            // also turns away NaN.
            ok = end == value.c_str() + value.size() && x > 0 && x <= (flag == "--frame" ? 0.5 : 10.0);
            if (flag == "--frame") o.frameSeconds = static_cast<float>(x);
            else o.deckScale = x;
        }
        if (flag == "--replay") {
            const auto parts = Split(value, ':');
            long long level = 0, seed = 0;
            // Two numbers around a colon mean a game: "3:17" is level 3, seed 17. Other text is
            // taken as a file name, but "0:5" still counts as a game and is refused for its level.
            // The seed limit is the largest uint32_t.
            const bool game = parts.size() == 2 && ParseInt(parts[0], level) && ParseInt(parts[1], seed);
            ok = !value.empty() && (!game || (level >= 1 && seed >= 0 && seed <= 0xffffffffLL));
            if (ok && game) o.replay = std::make_pair(static_cast<int>(level), static_cast<uint32_t>(seed));
            if (ok && !game) o.replayFile = value;
        }
        if (!ok) return "bad value for " + flag + ": \"" + value + "\"";
    }
    return std::nullopt;
}
