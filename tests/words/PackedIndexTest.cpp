// Where packing words into keys could go wrong, against the plain rules: words at and past
// the twelve letters of one key and the twenty-four of two, prefixes at the edges of the
// first-two-letters table, and entries that cannot be packed sharing a length with ones that
// can.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Doubles.h"
#include "words/PlainDictionary.h"
#include "words/WordLists.h"

namespace {

// Capitals for a to z only; every other byte stays.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& w : lines) text += w + "\n";
    return text;
}

// Enough three- and four-letter words for the first-two-letters table, from "aaa" to "zzz", and
// words of every length from 11 to 26 letters: a few of each that differ only in their
// last letter, at the thirteenth, or earlier in the first twelve but later past them.
std::vector<std::string> FullList() {
    std::vector<std::string> words;
    for (char c0 : {'a', 'b', 'y', 'z'})
        for (char c1 = 'a'; c1 <= 'z'; ++c1)
            for (char c2 : {'a', 'm', 'z'}) words.push_back(std::string{c0, c1, c2});
    // Four-letter words in cells large enough to be split by their third letter.
    for (char c0 : {'q', 'r'})
        for (char c1 : {'a', 'm', 'z'})
            for (char c2 = 'a'; c2 <= 'z'; ++c2)
                for (char c3 : {'a', 'm', 'z'}) words.push_back(std::string{c0, c1, c2, c3});
    for (int length = 11; length <= 26; ++length) {
        std::string base;
        for (int i = 0; i < length; ++i) base += static_cast<char>('a' + (i * 7) % 26);
        words.push_back(base);
        std::string lastUp = base;
        lastUp.back() = 'z';
        words.push_back(lastUp);
        if (length > 13) {
            std::string thirteenthUp = base;
            thirteenthUp[12] = 'z';
            words.push_back(thirteenthUp);
            // Later first twelve letters with an earlier rest.
            for (char up = 1; up <= 3; ++up) {
                std::string eleventhUp = base.substr(0, 12) + std::string(static_cast<size_t>(length - 12), 'a');
                eleventhUp[10] = static_cast<char>(eleventhUp[10] + up);
                words.push_back(eleventhUp);
            }
        }
        words.push_back(std::string(static_cast<size_t>(length), 'z'));
    }
    // Entries no key holds, beside packed words of their length (a carriage return inside a
    // line stays part of it; only one ending a line is dropped).
    for (const char* w : {"Zaa", "zA", "za'", "z1a", "\xC3\xA9za", "z\rz", "Aaa", "aaa", "ZZZ"}) words.push_back(w);
    std::reverse(words.begin(), words.end());  // not in order, so the index must sort
    return words;
}

std::vector<std::string> CommonList() {
    return {"zzz", "aza", "Yam", "yam", "yam", "abcdefghijklm", "abcdefghijklz", "ABCDEFGHIJKLM"};
}

class PackedIndex : public ::testing::Test {
protected:
    void SetUp() override {
        all = Join(FullList());
        common = Join(CommonList());
        lists.Build(all, common);
        plain.Load(all, common);
    }
    std::vector<std::string> Sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    std::vector<std::string> Listed(const WordIndex& index, int min, int max, const std::string& prefix, bool passing) {
        std::vector<std::string> out;
        index.ForEach(min, max, prefix, passing, [&](std::string_view w) { out.emplace_back(w); });
        return Sorted(out);
    }
    std::string all, common;
    WordLists lists;
    PlainDictionary plain;
};

std::vector<std::string> Prefixes() {
    std::vector<std::string> out = {"",   "a",   "z",   "aa",  "az",  "za",  "zz",  "zzz", "zzzz", "b",  "y",
                                    "ya", "yz",  "c",   "cz",  "aaz", "zzm", "Z",   "ZZ",  "Yz",   "zA", "za'",
                                    "z1", "\xC3\xA9", "zz\r", "'",
                                    "q",  "qa",  "qaa", "qaz", "qam", "qzz", "qzza", "rzzz", "qma", "qmzz", "qb",
                                    "qab", "QMA", "rz",  "rza", "rzam"};
    // Beginnings of the long words, cut at every length and one past the end.
    for (int length : {11, 12, 13, 14, 24, 25}) {
        std::string base;
        for (int i = 0; i < length; ++i) base += static_cast<char>('a' + (i * 7) % 26);
        for (size_t cut : {size_t(1), size_t(11), size_t(12), size_t(13), size_t(23), size_t(24), size_t(25)})
            if (cut <= base.size()) out.push_back(base.substr(0, cut));
        out.push_back(base + "a");
        out.push_back(Upper(base));
    }
    return out;
}

TEST_F(PackedIndex, ListsTheSameEntriesAsThePlainRules) {
    std::vector<std::string> allAsList(plain.allWords.begin(), plain.allWords.end());
    for (const std::string& prefix : Prefixes())
        for (auto [min, max] : {std::pair{1, 30}, {2, 2}, {3, 3}, {4, 4}, {11, 13}, {12, 12}, {13, 13}, {24, 24}, {25, 26}}) {
            SCOPED_TRACE("\"" + prefix + "\" " + std::to_string(min) + ".." + std::to_string(max));
            EXPECT_EQ(Listed(lists.AllWords(), min, max, prefix, false),
                      Sorted(PlainDictionary::GetAppropriateWords(allAsList, min, max, prefix)));
            EXPECT_EQ(Listed(lists.CommonWords(), min, max, prefix, false),
                      Sorted(PlainDictionary::GetAppropriateWords(plain.commonWords, min, max, prefix)));
            std::vector<std::string> candidates;
            lists.ForEachCandidate(min, max, prefix, [&](std::string_view w) { candidates.emplace_back(w); });
            EXPECT_EQ(Sorted(candidates), Sorted(plain.Candidates(min, max, prefix)));
        }
}

TEST_F(PackedIndex, ValidityMatchesThePlainRules) {
    std::vector<std::string> words = FullList();
    for (const std::string& w : CommonList()) words.push_back(w);
    for (const std::string& w : Prefixes()) words.push_back(w);
    for (std::string w : std::vector<std::string>(words)) {
        w = Upper(w);
        words.push_back(w);
        words.push_back(w.substr(0, 1) + "a" + w.substr(std::min<size_t>(1, w.size())));
    }
    for (const std::string& w : words) EXPECT_EQ(lists.IsWordValid(w), plain.IsWordValid(w)) << "\"" << w << "\"";
}

// The index picks the k-th candidate in the order of the words themselves, as it always
// has: the same seed draws the same words, and every candidate (a duplicate once for each
// time it is listed) is one draw of the uniform k.
TEST_F(PackedIndex, EachDrawIndexPicksTheCandidateAtItsPlaceInWordOrder) {
    for (auto [length, prefix] : {std::pair{3, ""}, {3, "z"}, {3, "y"}, {3, "Z"}, {4, "qm"}, {4, "rzy"}, {13, "abcdefghijkl"}, {14, ""},
                                  {25, ""}, {25, "aho"}, {12, "a"}}) {
        SCOPED_TRACE(std::string(prefix) + " " + std::to_string(length));
        std::vector<std::string> expected = Sorted(plain.Candidates(length, length, prefix));
        ASSERT_FALSE(expected.empty());
        engine::ScriptedRandom random(1);
        for (int k = 0; k < static_cast<int>(expected.size()); ++k) random.ints.push_back(k);
        for (const std::string& w : expected)
            EXPECT_EQ(lists.GetRandomWordOfLengthOrEmpty(length, length, prefix, random), w);
    }
}

}  // namespace
