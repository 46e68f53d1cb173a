#include "words/CampaignWords.h"

#include <set>
#include <string_view>
#include <vector>

#include "data/GameDesignData.h"

namespace {

// A gap of the lists: the row length, the letter (0 for the whole length) and the first
// level whose rows need it.
struct Gap {
    int length;
    char letter;
    size_t level;
};

std::string ListName(const char* path) {
    return std::string("word list \"") + path + "\" (" + path + ".txt under the assets folder)";
}

// A list that is a single line is most likely one whose line ends were lost.
std::string OneLineHint(const WordIndex& index) {
    return index.EntryCount() == 1 ? " (the whole list is one line: were its line ends lost?)" : "";
}

std::string Describe(const WordLists& lists, const Gap& gap) {
    const std::string prefix = gap.letter ? std::string(1, gap.letter) : std::string();
    // The common list is asked first: entries of its own that all fail the a-to-z filter
    // keep the full list from being asked at all, so then it is the one that lacks words.
    const bool common =
        gap.letter && lists.CandidateSource(gap.length, gap.length, prefix) == WordLists::Source::Common;
    std::string what = ListName(common ? WordLists::kCommonWordsPath : WordLists::kAllWordsPath) + " has no " +
                       std::to_string(gap.length) + "-letter words";
    if (common) what += " of letters a to z";
    if (gap.letter) what += " starting with " + prefix;
    what += ", which level " + std::to_string(gap.level) + (gap.letter ? " can deal" : " needs");
    return what + OneLineHint(common ? lists.CommonWords() : lists.AllWords());
}

// Each length the levels use once, with the first level (counted from 1) that uses it.
std::vector<std::pair<int, size_t>> LengthsInPlay(const GameDesignData& design) {
    std::vector<std::pair<int, size_t>> lengths;
    std::set<int> seen;
    for (size_t i = 0; i < design.levels.size(); ++i)
        for (int32_t length : design.levels[i].wordLengths)
            if (seen.insert(length).second) lengths.emplace_back(length, i + 1);
    return lengths;
}

bool HasWordsOfLength(const WordLists& lists, int length) {
    return lists.AllWords().Count(length, length, "", true) > 0 || lists.CommonWords().Count(length, length, "", true) > 0;
}

// Lengths without any word first, as they tell most about the list; then the first letters
// that rows of a length can be dealt, asked as a row asks for the word it builds.
std::vector<Gap> FindGaps(const WordLists& lists, const GameDesignData& design,
                          const CampaignWords::FirstLettersOfRow& firstLettersOf) {
    std::vector<Gap> lengthGaps, letterGaps;
    for (auto [length, level] : LengthsInPlay(design)) {
        if (!HasWordsOfLength(lists, length)) {
            lengthGaps.push_back({length, 0, level});
            continue;
        }
        for (char letter : firstLettersOf(length))
            if (!lists.HasWordOfLength(length, length, std::string_view(&letter, 1)))
                letterGaps.push_back({length, letter, level});
    }
    lengthGaps.insert(lengthGaps.end(), letterGaps.begin(), letterGaps.end());
    return lengthGaps;
}

}  // namespace

std::optional<std::string> CampaignWords::Check(const WordLists& lists, const GameDesignData& design,
                                                const FirstLettersOfRow& firstLettersOf) {
    const std::vector<Gap> gaps = FindGaps(lists, design, firstLettersOf);
    if (gaps.empty()) return std::nullopt;
    std::string message = Describe(lists, gaps.front());
    if (gaps.size() > 1)
        message += "; words are missing for " + std::to_string(gaps.size() - 1) + " more " +
                   (gaps.size() == 2 ? "row length or first letter" : "row lengths or first letters") + " too";
    return message + "; the game cannot be won with these lists";
}
