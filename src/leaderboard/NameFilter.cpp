/*
 * Decides whether a name may be shown. FromDenyList builds a set of lower-case words, Denies
 * matches a name against it, and FaultWith puts the length, space and character rules in front of
 * that. List and name are lowered by the same function, so case makes no difference.
 */
#include "leaderboard/NameFilter.h"

#include <sstream>

namespace {

bool Allowed(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_';
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

NameFilter NameFilter::FromDenyList(const std::string& text) {
    NameFilter filter;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        for (char& c : line) c = Lower(c);
        filter._denied.insert(line);
    }
    return filter;
}

bool NameFilter::Denies(const std::string& name) const {
    std::string letters;
    std::string word;
    // The added space closes the last word, so it is tested in the loop like the others.
    for (char c : name + ' ') {
        const char l = Lower(c);
        if (IsLetter(l)) {
            letters += l;
            word += l;
            continue;
        }
        // Two separators in a row give an empty word, which is never in the set because empty
        // lines are skipped on loading.
        if (_denied.count(word)) return true;
        word.clear();
    }
    if (_denied.count(letters)) return true;
    // A denied "abcde" is found in "xab-cdex", while the shorter "abcd" refuses "ab cd" but not
    // "xabcd".
    for (const std::string& bad : _denied)
        if (bad.size() >= kLongestDeniedInside && letters.find(bad) != std::string::npos) return true;
    return false;
}

std::optional<std::string> NameFilter::FaultWith(const std::string& name) const {
    if (name.empty() || name.size() > kLongest) return "a name has 1 to " + std::to_string(kLongest) + " characters";
    // The empty name has already returned above, so front and back have a character to read.
    if (name.front() == ' ' || name.back() == ' ') return std::string("a name does not start or end with a space");
    for (char c : name)
        if (!Allowed(c)) return std::string("a name holds only letters, digits, spaces, '-' and '_'");
    if (Denies(name)) return std::string("that name is not allowed");
    return std::nullopt;
}
