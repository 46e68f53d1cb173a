// Lists that read well but cannot serve the campaign: each row length the levels use needs
// words, and each letter such a row can be dealt first needs words of that length. Each
// broken list is refused naming the list, what it lacks and the level that needs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/DesignDataLoader.h"
#include "data/GameDesignData.h"
#include "engine/Doubles.h"
#include "flow/CurrentLevel.h"
#include "support/FileTextResources.h"
#include "words/CampaignWords.h"
#include "words/WordLists.h"

namespace {

std::string Check(const std::string& all, const std::string& common, const GameDesignData& design) {
    WordLists lists;
    lists.Build(all, common);
    auto fault = CampaignWords::Check(lists, design, [](int length) { return CurrentLevel::FirstLettersOfRow(length); });
    return fault ? *fault : "serves";
}

// Level 1 has a three-letter row (first letters from the rotation), level 2 a four-letter
// row among them (first letters drawn from the alphabet), level 3 four letters again.
GameDesignData SmallCampaign() {
    GameDesignData d;
    d.levels = {{1, {3}, {1}, 9}, {2, {3, 4}, {1, 1}, 9}, {3, {4}, {1}, 9}};
    return d;
}

// One word of each length 3 to 6 for every letter: "taa", "taaa", ...
std::string EveryLetterList(const std::string& dropLength = "", const std::string& dropWord = "") {
    std::string text;
    for (char c = 'a'; c <= 'z'; ++c)
        for (int length = 3; length <= 6; ++length) {
            const std::string word = c + std::string(size_t(length - 1), 'a');
            if (std::to_string(length) == dropLength || word == dropWord) continue;
            text += word + "\n";
        }
    return text;
}

std::string Without(std::string text, char c) {
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
    return text;
}

const std::string kAll = "word list \"Text/words\" (Text/words.txt under the assets folder) has no ";
const std::string kCommon = "word list \"Text/commonwords\" (Text/commonwords.txt under the assets folder) has no ";
const std::string kLost = "; the game cannot be won with these lists";

TEST(CampaignWords, ListsThatCannotServeTheCampaignAreRefusedNamingWhatTheyLack) {
    struct Case {
        const char* what;
        std::string all, common, message;
    };
    const Case cases[] = {
        {"random text: no word of any length in play",
         "Lorem ipsum dolor sit amet,\nconsectetur adipiscing elit 42\nqwrtzxvbn\n", "cat\n",
         kAll + "4-letter words, which level 2 needs; words are missing for 14 more row lengths or first letters "
                "too" + kLost},
        {"a list whose line ends were lost is one long line",
         Without(EveryLetterList(), '\n'), "cat\n",
         kAll + "4-letter words, which level 2 needs (the whole list is one line: were its line ends lost?); words are "
                "missing for 14 more row lengths or first letters too" + kLost},
        {"a length the levels use is missing", EveryLetterList("4"), "cat\n",
         kAll + "4-letter words, which level 2 needs" + kLost},
        {"a first letter a four-letter row can be dealt is missing", EveryLetterList("", "vaaa"), "cat\n",
         kAll + "4-letter words starting with V, which level 2 can deal" + kLost},
        {"a rotation letter of three-letter rows is missing", EveryLetterList("", "baa"), "cat\n",
         kAll + "3-letter words starting with B, which level 1 can deal" + kLost},
        {"common entries that all fail the a-to-z filter keep the full list from being asked",
         EveryLetterList(), "cat\nVase\n",
         kCommon + "4-letter words of letters a to z starting with V, which level 2 can deal" + kLost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Check(c.all, c.common, SmallCampaign()), c.message);
    }
}

TEST(CampaignWords, LettersNoRowIsDealtAndLengthsNoLevelUsesAreNotAskedFor) {
    // Q, X, J and Z never start a row longer than three, nor any row in the rotation; six
    // letters are in no level; a common list that has some words only adds to the full one.
    std::string all = EveryLetterList("6");
    for (const char* word : {"qaaa", "xaaa", "jaaa", "zaaa", "qaa", "xaa", "jaa", "zaa"})
        all.erase(all.find(std::string(word) + "\n"), std::string(word).size() + 1);
    EXPECT_EQ(Check(all, "tree\nsea\n", SmallCampaign()), "serves");
}

TEST(CampaignWords, TheShippedListsServeTheShippedCampaign) {
    engine::FileTextResources text(LEXIDECK_TEST_ASSETS);
    auto r = WordLists::Load(text, nullptr);
    ASSERT_TRUE(r.lists) << r.error;
    const GameDesignData design = DesignDataLoader::LoadFile(std::string(LEXIDECK_TEST_ASSETS) + "/design.json");
    EXPECT_EQ(CampaignWords::Check(*r.lists, design, [](int length) { return CurrentLevel::FirstLettersOfRow(length); }),
              std::nullopt);
}

}  // namespace
