/*
 * Turns the text of a games list into GameRecipe values and hands back a message at the first
 * fault. ParseList walks the lines and gives each one that holds more than a comment to ParseLine,
 * which reads four fixed words in order and passes what is left to ParseStep, one step at a time.
 * Results go straight into the caller's object, so after a fault it may be partly filled.
 */
#include "GameRecipe.h"

#include <cctype>
#include <sstream>

namespace {

bool ParseCount(const std::string& text, long long most, long long& out) {
    // Nine digits at most keep std::stoll from overflowing and let the result fit an int:
    // 999999999 gets through, while ten digits are refused even if they are leading zeros. A sign
    // is refused too, so the result is never negative.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = std::stoll(text);
    return out <= most;
}

bool NameFitsAFile(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

// One step of the script: "key=N".
std::optional<std::string> ParseStep(const std::string& step, GameRecipe& out) {
    const size_t eq = step.find('=');
    const std::string key = step.substr(0, eq);
    long long n = 0;
    // The npos test has to come first: without '=' the key is the whole step, and eq + 1 would
    // wrap round to 0.
    if (eq == std::string::npos || !ParseCount(step.substr(eq + 1), 100000, n))
        return "\"" + step + "\" is not a step (key=N)";
    const int value = static_cast<int>(n);
    if (key == "coins") out.coins = value;
    else if (key == "restart-after") out.restartAfter = value;
    else if (key == "stop-after") out.stopAfter = value;
    else if (key == "resume-after") out.resumeAfter = value;
    else if (key == "buy-cards") out.buyCards = value;
    else return "no step is called \"" + key + "\"";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> GameRecipe::ParseLine(const std::string& line, GameRecipe& out) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string level, seed;
    words >> out.name >> level >> seed >> out.player;
    long long n = 0;
    if (!NameFitsAFile(out.name)) return "the name \"" + out.name + "\" is not letters, digits, - and _";
    // A line that ends early leaves level and seed empty, and ParseCount refuses empty text, so a
    // missing word is reported as a bad one.
    if (!ParseCount(level, 10000, n) || n < 1) return "the level \"" + level + "\" is not a level";
    out.level = static_cast<int>(n);
    if (!ParseCount(seed, 999999999, n)) return "the seed \"" + seed + "\" is not a seed";
    out.seed = static_cast<uint32_t>(n);
    if (out.player.empty()) return "no player is named";
    for (std::string step; words >> step;)
        if (auto fault = ParseStep(step, out)) return fault;
    return std::nullopt;
}

std::optional<std::string> GameRecipe::ParseList(const std::string& text, std::vector<GameRecipe>& out) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::string content = line.substr(0, line.find('#'));
        if (content.find_first_not_of(" \t\r") == std::string::npos) continue;
        GameRecipe recipe;
        if (auto fault = ParseLine(content, recipe)) return "line " + std::to_string(number) + ": " + *fault;
        for (const GameRecipe& other : out)
            if (other.name == recipe.name)
                return "line " + std::to_string(number) + ": a second game called \"" + recipe.name + "\"";
        out.push_back(recipe);
    }
    return std::nullopt;
}
