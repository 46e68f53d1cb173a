/*
 * Keeps two word lists as plain strings and answers queries by scanning or hashing them, with no
 * index to go wrong. Load fills both lists and must run before the queries mean anything; it
 * replaces what an earlier call left. A random pick goes through Candidates, which filters the
 * common list by length and prefix, turns to the full set when that leaves nothing, and then drops
 * words with other letters than a to z.
 */
#pragma once
// The dictionary's rules done the plain way, word for word: every query filters a whole
// list, the fall-back copies the full set into a list first, and the letters are tested
// with a regular expression. The index must give the same answers; the benchmark measures
// the index against this.
#include <algorithm>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Services.h"
#include "words/WordIndex.h"

class PlainDictionary {
public:
    std::unordered_set<std::string> allWords;
    // Keeps repeats, unlike the set above: a word listed twice here is two candidates, so two draw
    // indexes lead to it.
    std::vector<std::string> commonWords;

    void Load(std::string_view allText, std::string_view commonText) {
        allWords.clear();
        commonWords.clear();
        for (auto& w : Split(allText)) allWords.insert(std::move(w));
        commonWords = Split(commonText);
    }

    // The two lists match differently. The full set is asked for the lowered word, so "RAN" is
    // valid when "ran" is in it; the common list is compared as written, so an entry "Yam" there
    // answers for "Yam" and not for "YAM".
    bool IsWordValid(const std::string& word) const {
        if (allWords.count(Lower(word))) return true;
        return std::find(commonWords.begin(), commonWords.end(), word) != commonWords.end();
    }

    static std::vector<std::string> GetAppropriateWords(const std::vector<std::string>& list, int minLength,
                                                        int maxLength, const std::string& startingWith) {
        std::string prefix = Lower(startingWith);
        std::vector<std::string> out;
        for (const std::string& w : list) {
            int len = WordIndex::Utf16Length(w);
            if (len >= minLength && len <= maxLength && StartsWithIgnoringCase(w, prefix)) out.push_back(w);
        }
        return out;
    }

    // The list a random pick chooses from, after the a-to-z filter.
    std::vector<std::string> Candidates(int minLength, int maxLength, const std::string& startingWith) const {
        std::vector<std::string> candidates = GetAppropriateWords(commonWords, minLength, maxLength, startingWith);
        // The list is chosen before the letters are tested. If "Yam" is the one common word for
        // length 3 and prefix "y", the full set is not consulted, and the filter below then leaves
        // no candidates at all.
        if (candidates.empty()) {
            std::vector<std::string> all(allWords.begin(), allWords.end());
            candidates = GetAppropriateWords(all, minLength, maxLength, startingWith);
        }
        static const std::regex pattern("^[a-z]+$");
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [](const std::string& w) { return !std::regex_match(w, pattern); }),
                         candidates.end());
        return candidates;
    }

    std::string GetRandomWordOfLengthOrEmpty(int minLength, int maxLength, const std::string& startingWith,
                                             engine::RandomSource& random) const {
        std::vector<std::string> candidates = Candidates(minLength, maxLength, startingWith);
        if (candidates.empty()) return {};
        return Lower(candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))]);
    }

    static std::vector<std::string> Split(std::string_view text) {
        std::vector<std::string> out;
        size_t start = 0;
        // Empty lines give no word: "a\n\nb\n" splits into "a" and "b". After a final newline
        // start equals the size, which yields nothing and ends the loop on the next step.
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            if (end > start) out.emplace_back(text.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }
    static std::string Lower(std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return s;
    }
    // The prefix must already be in small letters, as only the word's beginning is lowered here.
    // An empty prefix matches every word.
    static bool StartsWithIgnoringCase(const std::string& w, const std::string& lowerPrefix) {
        if (w.size() < lowerPrefix.size()) return false;
        return Lower(w.substr(0, lowerPrefix.size())) == lowerPrefix;
    }
};
