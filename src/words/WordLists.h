#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "words/WordIndex.h"

namespace engine {
class TextResources;
class ErrorLog;
class RandomSource;
}  // namespace engine

// The game's two word lists and the rules of every question asked of them. The full list
// decides validity; the common list is the preferred source of example words, with the
// full list as fall-back only when no common entry of the length and prefix exists.
class WordLists {
public:
    static constexpr const char* kAllWordsPath = "Text/words";
    static constexpr const char* kCommonWordsPath = "Text/commonwords";

    // Reads both resources. A missing one, or one without a single entry of a to z, is an
    // error naming it (the game cannot run without words to offer); a list with CRLF line
    // ends is read without the carriage returns, with one warning naming it.
    struct LoadResult;
    static LoadResult Load(engine::TextResources& text, engine::ErrorLog* log);
    void Build(std::string_view allWordsText, std::string_view commonWordsText);

    bool IsWordValid(std::string_view word) const;
    // A random word of a to z of the lengths (inclusive) beginning with the prefix (any
    // case), from the common list when it has any entry of that length and prefix, else
    // from the full list; empty when none is left after the a-to-z filter.
    std::string GetRandomWordOfLengthOrEmpty(int minLengthInclusive, int maxLengthInclusive,
                                             std::string_view startingWith, engine::RandomSource& random) const;

    // Whether that random pick would find a word: the same answer, drawing nothing.
    bool HasWordOfLength(int minLengthInclusive, int maxLengthInclusive, std::string_view startingWith) const;

    // The candidates a random pick chooses from, for checks and tools: which list was used
    // and each candidate (duplicates of the common list as often as they occur). A candidate's
    // text lives only for the call that visits it: copy what must outlive it.
    enum class Source { Common, All };
    Source CandidateSource(int minLength, int maxLength, std::string_view startingWith) const;
    void ForEachCandidate(int minLength, int maxLength, std::string_view startingWith,
                          const std::function<void(std::string_view)>& visit) const;

    const WordIndex& AllWords() const { return _allWords; }
    const WordIndex& CommonWords() const { return _commonWords; }
    // Fingerprints of the two texts the lists were built from: a game recorded with other
    // words is not played again on these.
    uint64_t AllWordsHash() const { return _allWordsHash; }
    uint64_t CommonWordsHash() const { return _commonWordsHash; }

private:
    WordIndex _allWords;     // as a set: duplicates collapse
    WordIndex _commonWords;  // as a list: duplicates stay
    uint64_t _allWordsHash = 0;
    uint64_t _commonWordsHash = 0;
};

struct WordLists::LoadResult {
    std::optional<WordLists> lists;
    std::string error;  // set when lists is empty
};
