/*
 * Checks player names against a deny list by comparing whole words, in lower case. A denied word
 * inside a longer run of letters is let through, which keeps harmless words that happen to contain
 * one.
 */
#include "server/NameFilter.h"

#include <fstream>
#include <sstream>

namespace {

bool Allowed(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_';
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

NameFilter NameFilter::FromDenyList(const std::string& text) {
    NameFilter filter;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        // Entries are stored as written while names are compared in lower case, so the list must
        // be in lower-case letters. Empty lines stay out, so the empty word between two separators
        // matches nothing.
        if (!line.empty() && line[0] != '#') filter._denied.insert(line);
    }
    return filter;
}

std::optional<NameFilter> NameFilter::FromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return FromDenyList(text.str());
}

std::optional<std::string> NameFilter::FaultWith(const std::string& name) const {
    // The length is checked first because front and back below need at least one character.
    if (name.empty() || name.size() > kLongest) return "a name has 1 to " + std::to_string(kLongest) + " characters";
    if (name.front() == ' ' || name.back() == ' ') return std::string("a name does not start or end with a space");
    std::string letters;  // the name's letters alone, so "a r s e" and "Arse_1" are both caught
    std::string word;
    for (char c : name) {
        if (!Allowed(c)) return std::string("a name holds only letters, digits, spaces, '-' and '_'");
        const char l = Lower(c);
        if (l >= 'a' && l <= 'z') {
            letters += l;
            word += l;
        } else {
            // A digit, space, '-' or '_' ends a word: "Big-ox7" is looked up as "big", then "ox",
            // and at the end as "bigox".
            if (_denied.count(word)) return std::string("that name is not allowed");
            word.clear();
        }
    }
    // The last word has no separator after it, so it is looked up here.
    if (_denied.count(word) || _denied.count(letters)) return std::string("that name is not allowed");
    return std::nullopt;
}
