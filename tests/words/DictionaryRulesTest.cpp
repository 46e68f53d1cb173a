// The dictionary's rules on a small fixture whose lines are unsorted, mixed in case and
// hold duplicates, so each rule has a case that tells it apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Doubles.h"
#include "support/FileTextResources.h"
#include "words/PlainDictionary.h"
#include "words/WordLists.h"

namespace {

class DictionaryRules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileTextResources text(LEXIDECK_TEST_FIXTURES);
        auto r = WordLists::Load(text, &log);
        ASSERT_TRUE(r.lists) << r.error;
        lists = std::move(*r.lists);
    }
    std::vector<std::string> Candidates(int min, int max, const std::string& prefix) const {
        std::vector<std::string> out;
        lists.ForEachCandidate(min, max, prefix, [&](std::string_view w) { out.emplace_back(w); });
        std::sort(out.begin(), out.end());
        return out;
    }
    engine::RecordingLog log;
    WordLists lists;
};

TEST_F(DictionaryRules, ValidityLowersForTheFullListOnly) {
    struct Case {
        const char* word;
        bool valid;
    } cases[] = {
        {"cat", true},    {"CAT", true},    {"Cat", true},     // full list, any case
        {"mug", true},    {"MUG", false},                      // common list only: exact case
        {"Zoo", true},    {"zoo", true},    {"ZOO", false},    // common "Zoo" and "zoo"; full has neither
        {"Paris", false}, {"paris", false},                    // a capital in the full list never matches
        {"Plans", true},  {"don't", true},  {"mug2", true},    // any line counts for validity
        {"", false},      {"ca", false},    {"cats", false},
    };
    for (const Case& c : cases) EXPECT_EQ(lists.IsWordValid(c.word), c.valid) << c.word;
}

TEST_F(DictionaryRules, CandidatesFollowCommonFirstAndThePattern) {
    using V = std::vector<std::string>;
    struct Case {
        int min, max;
        const char* prefix;
        WordLists::Source source;
        V candidates;
    } cases[] = {
        // "can" is too short and "Cave" fails the pattern: only cake and calm remain.
        {4, 4, "ca", WordLists::Source::Common, V{"cake", "calm"}},
        {4, 4, "CA", WordLists::Source::Common, V{"cake", "calm"}},
        // Common duplicates count twice.
        {3, 3, "do", WordLists::Source::Common, V{"dog", "dog", "dot"}},
        // Case-blind prefix, then the pattern: "Zoo" matches "zo" but is not offered.
        {3, 3, "ZO", WordLists::Source::Common, V{"zoo"}},
        // No common word of the length: the full list, where the duplicate "cat" collapsed.
        {4, 4, "car", WordLists::Source::All, V{"care", "cart"}},
        {3, 3, "ca", WordLists::Source::Common, V{"can"}},
        {3, 3, "cat", WordLists::Source::All, V{"cat"}},
        // The common "Cave" keeps the full list out although it holds "cave".
        {4, 4, "cav", WordLists::Source::Common, V{}},
        // Nothing begins so; a prefix longer than the length finds nothing either.
        {4, 4, "qz", WordLists::Source::All, V{}},
        {3, 3, "cart", WordLists::Source::All, V{}},
        // An empty prefix keeps every entry of the length; a span of lengths spans groups.
        {3, 3, "", WordLists::Source::Common, V{"can", "dog", "dog", "dot", "mug", "zoo"}},
        {3, 4, "ca", WordLists::Source::Common, V{"cake", "calm", "can"}},
        {5, 5, "plan", WordLists::Source::Common, V{"plane"}},
        {5, 5, "p", WordLists::Source::Common, V{"plane", "pylon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " " + std::to_string(c.min) + ".." + std::to_string(c.max));
        EXPECT_EQ(lists.CandidateSource(c.min, c.max, c.prefix), c.source);
        EXPECT_EQ(Candidates(c.min, c.max, c.prefix), c.candidates);
        engine::RandomSource random(1);
        std::string w = lists.GetRandomWordOfLengthOrEmpty(c.min, c.max, c.prefix, random);
        if (c.candidates.empty()) EXPECT_EQ(w, "");
        else EXPECT_NE(std::find(c.candidates.begin(), c.candidates.end(), w), c.candidates.end()) << w;
    }
}

TEST_F(DictionaryRules, EachDrawPicksOneCandidateSoThePickIsUniform) {
    // Every k in [0, n) gives a different entry of the candidate list, duplicates included:
    // a uniform k makes a uniform pick, and "dog" comes twice as often as "dot".
    engine::ScriptedRandom random(1);
    random.ints = {0, 1, 2};
    std::vector<std::string> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(lists.GetRandomWordOfLengthOrEmpty(3, 3, "do", random));
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"dog", "dog", "dot"}));
}

TEST_F(DictionaryRules, TheIndexAnswersLikeThePlainRulesOnTheFixture) {
    PlainDictionary plain;
    engine::FileTextResources text(LEXIDECK_TEST_FIXTURES);
    plain.Load(*text.Load("Text/words"), *text.Load("Text/commonwords"));
    for (const char* prefix : {"", "c", "C", "ca", "Ca", "cav", "p", "pl", "PLAN", "z", "zo", "d", "do", "don", "m", "q"})
        for (int min = 1; min <= 6; ++min)
            for (int max = min; max <= 6; ++max) {
                auto expected = plain.Candidates(min, max, prefix);
                std::sort(expected.begin(), expected.end());
                EXPECT_EQ(Candidates(min, max, prefix), expected) << prefix << " " << min << ".." << max;
            }
}

TEST(DictionaryLoad, AMissingListIsAnErrorNamingIt) {
    engine::MemoryTextResources text;
    text.files["Text/commonwords"] = "cat\n";
    auto r = WordLists::Load(text, nullptr);
    EXPECT_FALSE(r.lists);
    EXPECT_NE(r.error.find("\"Text/words\""), std::string::npos) << r.error;

    text.files.clear();
    text.files["Text/words"] = "cat\n";
    r = WordLists::Load(text, nullptr);
    EXPECT_FALSE(r.lists);
    EXPECT_NE(r.error.find("\"Text/commonwords\""), std::string::npos) << r.error;
}

// A CRLF file is the same list saved on another system: its carriage returns go, with one
// warning naming the list. A CRLF common list used to hide the full list entirely.
TEST(DictionaryLoad, CarriageReturnsAreDroppedWithOneWarningPerList) {
    engine::MemoryTextResources text;
    text.files["Text/words"] = "cat\r\ndog\r\n\r\nemu\n";
    text.files["Text/commonwords"] = "cat\ncow\n";
    engine::RecordingLog log;
    auto r = WordLists::Load(text, &log);
    ASSERT_TRUE(r.lists);
    EXPECT_TRUE(r.lists->IsWordValid("cat"));
    EXPECT_TRUE(r.lists->IsWordValid("dog"));
    EXPECT_FALSE(r.lists->IsWordValid("dog\r"));
    EXPECT_TRUE(r.lists->IsWordValid("emu"));
    EXPECT_EQ(r.lists->AllWords().EntryCount(), 3u) << "a CRLF blank line is a blank line";
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("Text/words"), std::string::npos);
    EXPECT_NE(log.warnings[0].find("3 lines"), std::string::npos) << log.warnings[0];

    text.files["Text/commonwords"] = "cake\r\ncalm\r\n";
    r = WordLists::Load(text, nullptr);
    ASSERT_TRUE(r.lists);
    engine::RandomSource random(3);
    EXPECT_EQ(r.lists->GetRandomWordOfLengthOrEmpty(4, 4, "cal", random), "calm");
    EXPECT_EQ(r.lists->GetRandomWordOfLengthOrEmpty(3, 3, "ca", random), "cat") << "the full list is reached again";
}

TEST(DictionaryLoad, AListThatCanOfferNoWordIsAnErrorNamingIt) {
    const char* const unusable[] = {"", "\n\n\n", "CAT\nDOG\n", "c4t\n--\n\xC3\xA9t\xC3\xA9\n", "  \n\t\n"};
    for (const char* path : {WordLists::kAllWordsPath, WordLists::kCommonWordsPath})
        for (const char* list : unusable) {
            SCOPED_TRACE(std::string(path) + ": \"" + list + "\"");
            engine::MemoryTextResources text;
            text.files[WordLists::kAllWordsPath] = "cat\n";
            text.files[WordLists::kCommonWordsPath] = "cat\n";
            text.files[path] = list;
            auto r = WordLists::Load(text, nullptr);
            EXPECT_FALSE(r.lists);
            EXPECT_NE(r.error.find(std::string("\"") + path + "\""), std::string::npos) << r.error;
            EXPECT_NE(r.error.find("a to z"), std::string::npos) << r.error;
        }
}

}  // namespace

// Lines that begin with a digit, a mark or a non-ASCII letter share the index's lumped
// first-letter cells; sorted by their bytes they do not follow the cells' order, and each
// must still be found.
TEST(DictionaryIndex, LinesBeginningWithOtherThanALetterAreFoundLikeThePlainRules) {
    const std::string all = "0z\n1a\n'tis\n-ab\n2b\n\xC3\xA9t\xC3\xA9\n\xC3\xA0z\nzz\nab\n";
    const std::string common = "9q\n3a\n";
    WordLists lists;
    lists.Build(all, common);
    PlainDictionary plain;
    plain.Load(all, common);
    for (const char* word : {"0z", "1a", "'tis", "-ab", "2b", "\xC3\xA9t\xC3\xA9", "\xC3\xA0z", "zz", "ab", "9q", "3a",
                             "1z", "0a", "3q"}) {
        EXPECT_EQ(lists.IsWordValid(word), plain.IsWordValid(word)) << word;
    }
    for (const char* prefix : {"0", "1", "1a", "-", "'t", "\xC3\xA9", "\xC3\xA0z", "3", "9q"}) {
        std::vector<std::string> got;
        lists.AllWords().ForEach(1, 4, prefix, false, [&](std::string_view w) { got.emplace_back(w); });
        std::vector<std::string> expected;
        for (const std::string& w : plain.allWords)
            if (w.rfind(prefix, 0) == 0 && WordIndex::Utf16Length(w) <= 4) expected.push_back(w);
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected) << prefix;
    }
}
