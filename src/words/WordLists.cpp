/*
 * Loads a full word list and a common one, then answers from them whether a word is valid and
 * which words may be offered. Validity accepts a hit in either list. Picking, listing and the
 * existence check use the common list as soon as it has one entry of the asked length and prefix,
 * and the full list otherwise.
 */
#include "words/WordLists.h"

#include <utility>

#include "engine/Hash.h"
#include "engine/Services.h"

namespace {
std::string MissingList(const char* path) {
    return std::string("word list \"") + path + "\" (" + path + ".txt under the assets folder) is missing or unreadable";
}
}  // namespace

// The lists are assigned to the result only at the very end, so each early return carries just an
// error text.
WordLists::LoadResult WordLists::Load(engine::TextResources& text, engine::ErrorLog* log) {
    LoadResult result;
    std::optional<std::string> all = text.Load(kAllWordsPath);
    if (!all) {
        result.error = MissingList(kAllWordsPath);
        return result;
    }
    std::optional<std::string> common = text.Load(kCommonWordsPath);
    if (!common) {
        result.error = MissingList(kCommonWordsPath);
        return result;
    }
    WordLists lists;
    lists.Build(*all, *common);
    // A list that can offer no word would start a game no one can win.
    for (auto [index, path] : {std::pair{&lists._allWords, kAllWordsPath}, std::pair{&lists._commonWords, kCommonWordsPath}})
        if (index->PassingCount() == 0) {
            // No entry passes the filter here, so the entry count is exactly the number of other
            // lines.
            result.error = std::string("word list \"") + path + "\" (" + path +
                           ".txt under the assets folder) has no word of lower-case letters a to z only (it has " +
                           std::to_string(index->EntryCount()) + " other lines); the game cannot offer a word";
            return result;
        }
    // The log may be null. Carriage returns only cause a warning and never fail the load.
    if (log) {
        auto warn = [&](const WordIndex& index, const char* path) {
            if (!index.HasCarriageReturns()) return;
            log->Warning(std::string("word list \"") + path + "\" has " + std::to_string(index.CarriageReturnCount()) +
                         " lines ending in a carriage return (CRLF line ends); read without them");
        };
        warn(lists._allWords, kAllWordsPath);
        warn(lists._commonWords, kCommonWordsPath);
    }
    result.lists = std::move(lists);
    return result;
}

void WordLists::Build(std::string_view allWordsText, std::string_view commonWordsText) {
    // Both hashes cover the raw text, so changed line ends or a repeated line count as a different
    // list even where the words stay the same.
    _allWordsHash = engine::Fnv1a::Of(allWordsText);
    _commonWordsHash = engine::Fnv1a::Of(commonWordsText);
    // With "cat" twice and "dog" once, the common list gives "cat" two of three pick indices; the
    // full list, built as a set, gives each word one.
    _allWords.Build(allWordsText, true);
    _commonWords.Build(commonWordsText, false);
}

bool WordLists::IsWordValid(std::string_view word) const {
    // Lower-cased for the full list only; the common list is asked for the word as given.
    return _allWords.ContainsLowered(word) || _commonWords.Contains(word);
}

WordLists::Source WordLists::CandidateSource(int minLength, int maxLength, std::string_view startingWith) const {
    // Decided on every entry of the length and prefix, before the a-to-z filter: common
    // entries that all fail the filter still keep the full list out.
    return _commonWords.Match(minLength, maxLength, startingWith).Count() > 0 ? Source::Common : Source::All;
}

std::string WordLists::GetRandomWordOfLengthOrEmpty(int minLengthInclusive, int maxLengthInclusive,
                                                    std::string_view startingWith,
                                                    engine::RandomSource& random) const {
    auto pick = [&random](const WordIndex& list, const WordIndex::Matches& m) -> std::string {
        // Nothing is drawn from the random source when no entry passes, and Range is not asked for
        // an empty range.
        if (m.PassingCount() == 0) return {};
        int k = random.Range(0, static_cast<int>(m.PassingCount()));
        // Entries of a to z are lower case already.
        return list.PickPassing(m, static_cast<size_t>(k));
    };
    const WordIndex::Prefix prefix = WordIndex::Read(startingWith);
    const WordIndex::Matches common = _commonWords.Match(minLengthInclusive, maxLengthInclusive, prefix);
    // If the common list's only match for length 3 and prefix "a" is "A-1", the result is empty
    // even when the full list holds "ant".
    if (common.Count() > 0) return pick(_commonWords, common);
    // The fall-back, decided before the a-to-z filter.
    return pick(_allWords, _allWords.Match(minLengthInclusive, maxLengthInclusive, prefix));
}

// Repeats the list choice of GetRandomWordOfLengthOrEmpty, so the two must change together.
bool WordLists::HasWordOfLength(int minLengthInclusive, int maxLengthInclusive, std::string_view startingWith) const {
    const WordIndex::Prefix prefix = WordIndex::Read(startingWith);
    const WordIndex::Matches common = _commonWords.Match(minLengthInclusive, maxLengthInclusive, prefix);
    if (common.Count() > 0) return common.PassingCount() > 0;
    return _allWords.Match(minLengthInclusive, maxLengthInclusive, prefix).PassingCount() > 0;
}

void WordLists::ForEachCandidate(int minLength, int maxLength, std::string_view startingWith,
                                 const std::function<void(std::string_view)>& visit) const {
    // Visits nothing when the common list is chosen but none of its matches pass.
    const WordIndex& list = CandidateSource(minLength, maxLength, startingWith) == Source::Common ? _commonWords : _allWords;
    list.ForEach(minLength, maxLength, startingWith, true, visit);
}
