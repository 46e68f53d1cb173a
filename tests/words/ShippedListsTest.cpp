// The index against the plain rules on the shipped word lists: the same candidates (as a
// multiset) and the same list chosen for many prefixes, and the same validity answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/FileTextResources.h"
#include "words/PlainDictionary.h"
#include "words/WordLists.h"

namespace {

TEST(ShippedLists, AreWellFormed) {
    engine::FileTextResources text(LEXIDECK_TEST_ASSETS);
    for (const char* path : {WordLists::kAllWordsPath, WordLists::kCommonWordsPath}) {
        auto body = text.Load(path);
        ASSERT_TRUE(body) << path;
        auto lines = PlainDictionary::Split(*body);
        EXPECT_GT(lines.size(), 10000u) << path;
        for (const std::string& w : lines) ASSERT_TRUE(WordIndex::PassesPattern(w)) << path << ": " << w;
        EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
        // Finds equal neighbours only, so it proves there are no repeats at all just because the
        // lines were found sorted above.
        EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end()) << path << " has a repeat";
    }
}

TEST(ShippedLists, IndexAndPlainRulesGiveTheSameCandidates) {
    engine::FileTextResources text(LEXIDECK_TEST_ASSETS);
    auto all = text.Load(WordLists::kAllWordsPath);
    auto common = text.Load(WordLists::kCommonWordsPath);
    ASSERT_TRUE(all && common);
    WordLists index;
    index.Build(*all, *common);
    PlainDictionary plain;
    plain.Load(*all, *common);
    // The plain fall-back copies the full list on every query; here it is copied once.
    std::vector<std::string> allAsList(plain.allWords.begin(), plain.allWords.end());

    // A fixed seed, so that a failing query comes up again on the next run.
    engine::RandomSource random(42);
    auto words = PlainDictionary::Split(*all);
    std::vector<std::pair<int, std::string>> queries;
    for (int i = 0; i < 400; ++i) {
        const std::string& w = words[static_cast<size_t>(random.Range(0, static_cast<int>(words.size())))];
        int length = random.Range(3, 9);
        // The upper bound is left out of the range, hence the + 1: a word of five letters gives a
        // prefix of 0 to 5 letters, a word of ten one of 0 to 7. The length is drawn separately,
        // so a prefix may be longer than the words asked for, and both sides must then list
        // nothing.
        std::string prefix = w.substr(0, static_cast<size_t>(random.Range(0, std::min<int>(7, int(w.size())) + 1)));
        if (i % 5 == 0) std::transform(prefix.begin(), prefix.end(), prefix.begin(), ::toupper);
        // The extra letter makes beginnings that few or no words have, which exercises the
        // fall-back. It is added after the capitals, so query 35, a multiple of both 5 and 7, can
        // mix cases.
        if (i % 7 == 0) prefix += static_cast<char>('a' + random.Range(0, 26));
        queries.push_back({length, prefix});
    }
    for (char c = 'a'; c <= 'z'; ++c)
        for (int length = 3; length <= 8; ++length) queries.push_back({length, std::string(1, c)});

    for (const auto& [length, prefix] : queries) {
        auto expected = PlainDictionary::GetAppropriateWords(plain.commonWords, length, length, prefix);
        // Noted before the a-to-z filter, because the choice of list rests on length and prefix
        // alone. Taken after it, a common list emptied by the filter would wrongly count as a
        // fall-back.
        const bool fellBack = expected.empty();
        if (fellBack) expected = PlainDictionary::GetAppropriateWords(allAsList, length, length, prefix);
        expected.erase(std::remove_if(expected.begin(), expected.end(),
                                      [](const std::string& w) { return !WordIndex::PassesPattern(w); }),
                       expected.end());
        std::sort(expected.begin(), expected.end());

        std::vector<std::string> got;
        index.ForEachCandidate(length, length, prefix, [&](std::string_view w) { got.emplace_back(w); });
        // The index and the unordered set give their words in different orders; sorting both sides
        // compares them while still counting repeats.
        std::sort(got.begin(), got.end());
        ASSERT_EQ(got, expected) << "length " << length << " prefix \"" << prefix << "\"";
        // Checked apart from the words, since two empty results are equal whichever list they came
        // from.
        ASSERT_EQ(index.CandidateSource(length, length, prefix) == WordLists::Source::All, fellBack) << prefix;
    }

    // By turns a word as listed, one with a capital first letter, and one with an "x" added. The
    // last may still be a word; the two sides need only agree. Split returns no empty words, so
    // w[0] exists.
    for (int i = 0; i < 2000; ++i) {
        std::string w = words[static_cast<size_t>(random.Range(0, static_cast<int>(words.size())))];
        if (i % 3 == 1) w[0] = static_cast<char>(::toupper(w[0]));
        if (i % 3 == 2) w += "x";
        ASSERT_EQ(index.IsWordValid(w), plain.IsWordValid(w)) << w;
    }
}

}  // namespace
