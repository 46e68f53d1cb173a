// The statistics over all levels: their keys, what a win and a loss add, and the ten
// longest words packed into integers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "data/GameData.h"
#include "data/PlayerStatistics.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"

namespace {

// Checks the running totals PlayerStatistics keeps in the integer store as wins and losses are
// recorded, and the list of longest words it packs into pairs of integers. RecordWin and
// RecordLoss drive most tests; the getters then read the totals back, while `saved` is used to
// plant near-limit or damaged values and to look at the raw entries. Words go through EncodeWord
// on the way in and DecodeWord on the way out, so damage to one entry costs only that entry.
class PlayerStatisticsTest : public MemoryStoreTest {};

TEST_F(PlayerStatisticsTest, AFreshStoreHasNothingAndTheProgressKeysAreLeftAlone) {
    EXPECT_EQ(PlayerStatistics::LevelsWon(), 0);
    EXPECT_EQ(PlayerStatistics::LevelsLost(), 0);
    EXPECT_EQ(PlayerStatistics::LongestWord(), "");
    PlayerStatistics::RecordWin({"tea", "stop"}, 100);
    PlayerStatistics::RecordLoss({"ant"});
    for (const char* key : {GameData::TOTAL_PLAYER_CURRENCY, GameData::TOTAL_PLAYER_SCORE_KEY,
                            GameData::LEVELS_FINISHED_KEY, GameData::LAST_BACKGROUND_KEY})
        EXPECT_FALSE(saved->Has(key)) << key;
    // rfind from position 0 can match only at the start, so this is a prefix test on each key
    // written.
    for (const auto& [key, value] : saved->values) EXPECT_EQ(key.rfind("stats", 0), 0u) << key;
}

TEST_F(PlayerStatisticsTest, WinsBuildAStreakThatALossEndsAndTheBestStreakKeeps) {
    // Each row is one level, followed by the totals expected after it. In the fourth row the loss
    // clears the streak while best stays 3; in the fifth a win of 50 takes coins from 550 to 600
    // but leaves the best score at 300.
    struct Step {
        bool win;
        int64_t points;
        int32_t won, lost, streak, best, bestScore, coins;
    } steps[] = {
        {true, 150, 1, 0, 1, 1, 150, 150},
        {true, 100, 2, 0, 2, 2, 150, 250},
        {true, 300, 3, 0, 3, 3, 300, 550},
        {false, 0, 3, 1, 0, 3, 300, 550},
        {true, 50, 4, 1, 1, 3, 300, 600},
        {false, 0, 4, 2, 0, 3, 300, 600},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        if (s.win)
            PlayerStatistics::RecordWin({"tea"}, s.points);
        else
            PlayerStatistics::RecordLoss({});
        EXPECT_EQ(PlayerStatistics::LevelsWon(), s.won);
        EXPECT_EQ(PlayerStatistics::LevelsLost(), s.lost);
        EXPECT_EQ(PlayerStatistics::WinStreak(), s.streak);
        EXPECT_EQ(PlayerStatistics::BestStreak(), s.best);
        EXPECT_EQ(PlayerStatistics::BestLevelScore(), s.bestScore);
        EXPECT_EQ(PlayerStatistics::CoinsEarned(), s.coins);
    }
    // Four wins of one word each; the losses passed no words.
    EXPECT_EQ(PlayerStatistics::WordsCollected(), 4);
}

TEST_F(PlayerStatisticsTest, TotalsNearTheLimitStayThereAndOneTransactionHoldsEachRecord) {
    // 2147483600 + 500 is 453 past the 32-bit maximum, so the sum has to stop at 2147483647 rather
    // than wrap to a negative count.
    saved->Set(PlayerStatistics::COINS_EARNED_KEY, 2147483600);
    saved->Set(PlayerStatistics::WORDS_COLLECTED_KEY, 2147483647);
    // Read after the two sets above, so only the commits made by the records are counted.
    const int commits = saved->commits;
    PlayerStatistics::RecordWin({"tea", "ant"}, 500);
    EXPECT_EQ(PlayerStatistics::CoinsEarned(), 2147483647);
    EXPECT_EQ(PlayerStatistics::WordsCollected(), 2147483647);
    EXPECT_EQ(saved->commits, commits + 1);
    PlayerStatistics::RecordLoss({"edge"});
    EXPECT_EQ(saved->commits, commits + 2);
}

// Five bits a letter, a = 1 to z = 26, and six letters to an integer, so two integers hold at most
// 12 lowercase letters. Zero is left to mean no letter, which is how a short word ends.
TEST_F(PlayerStatisticsTest, WordsPackIntoTwoIntegersAndBack) {
    struct Case {
        std::string word;
        bool packs;
    } cases[] = {
        {"a", true},          {"tea", true},          {"zzzzzz", true},    {"abcdefg", true},
        {"abcdefghijkl", true}, {"abcdefghijklm", false}, {"", false},     {"Tea", false},
        {"te-a", false},      {"caf\xc3\xa9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        auto packed = PlayerStatistics::EncodeWord(c.word);
        ASSERT_EQ(packed.has_value(), c.packs);
        if (!packed) continue;
        // Six letters use 30 bits, leaving the sign bit clear; even "zzzzzz" packs to 900557658,
        // below 2^30.
        EXPECT_GE((*packed)[0], 0);
        EXPECT_GE((*packed)[1], 0);
        EXPECT_EQ(PlayerStatistics::DecodeWord(*packed), c.word);
    }
    // The first letter sits in the lowest bits: t = 20, e = 5, a = 1 gives 20 + 160 + 1024 = 1204.
    EXPECT_EQ(PlayerStatistics::EncodeWord("tea")->at(0), 20 | (5 << 5) | (1 << 10));
}

TEST_F(PlayerStatisticsTest, ValuesNoWordPacksToReadAsNoWord) {
    // The second integer may hold letters only when the first is full with six, and no letter may
    // follow a zero: 1 | (2 << 10) would be a, nothing, b.
    const std::array<int32_t, 2> damaged[] = {
        {-1, 0},            // negative
        {27, 0},            // past z
        {1 | (2 << 10), 0},  // a gap inside the word
        {1, 1},             // letters after a short first part
        {1 << 30, 0},       // bits beyond six letters
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d[0]);
        EXPECT_FALSE(PlayerStatistics::DecodeWord(d).has_value());
    }
    // A damaged entry in the saved list is passed over, the others still read.
    saved->Set(PlayerStatistics::LongWordKey(0), -5);
    // "stop" fits in the first integer, so its second one can stay unset.
    saved->Set(PlayerStatistics::LongWordKey(1), PlayerStatistics::EncodeWord("stop")->at(0));
    EXPECT_EQ(PlayerStatistics::LongestWords(), std::vector<std::string>{"stop"});
}

TEST_F(PlayerStatisticsTest, TheTenLongestDistinctWordsAreKeptLongestFirstEarlierFirstOnATie) {
    PlayerStatistics::RecordWin({"tea", "stop", "tea", "edges"}, 50);
    EXPECT_EQ(PlayerStatistics::LongestWords(), (std::vector<std::string>{"edges", "stop", "tea"}));
    // Words from a loss count too. With the three already kept there are twelve distinct words for
    // ten places, so "fig" and "gum", the last of the three-letter ones, drop out; "ants" ties
    // with "stop" and goes behind it.
    PlayerStatistics::RecordLoss({"ants", "letters", "ant", "bat", "cat", "dog", "eel", "fig", "gum"});
    EXPECT_EQ(PlayerStatistics::LongestWords(),
              (std::vector<std::string>{"letters", "edges", "stop", "ants", "tea", "ant", "bat", "cat", "dog", "eel"}));
    EXPECT_EQ(PlayerStatistics::LongestWord(), "letters");
    // A longer word pushes the shortest, latest one out; a word already kept is not repeated.
    PlayerStatistics::RecordWin({"stop", "crosswords"}, 50);
    EXPECT_EQ(PlayerStatistics::LongestWords(),
              (std::vector<std::string>{"crosswords", "letters", "edges", "stop", "ants", "tea", "ant", "bat", "cat",
                                        "dog"}));
    // Ten letters need both integers: "crossw" in the first, "ords" in the second.
    EXPECT_EQ(saved->Get(PlayerStatistics::LongWordKey(0), 0), PlayerStatistics::EncodeWord("crosswords")->at(0));
    EXPECT_EQ(saved->Get(PlayerStatistics::LongWordRestKey(0), 0), PlayerStatistics::EncodeWord("crosswords")->at(1));
}

// A count below zero (an edited or damaged save) reads as zero and is said once, naming the
// keys; the next win counts on from zero.
TEST_F(PlayerStatisticsTest, NegativeCountsReadAsZeroWithOneWarning) {
    // The log is handed over to the engine, so a plain pointer is kept to look at its warnings
    // later.
    auto log = std::make_unique<engine::RecordingLog>();
    engine::RecordingLog* warnings = log.get();
    eng.services().log = std::move(log);
    saved->Set(PlayerStatistics::LEVELS_WON_KEY, -1);
    saved->Set(PlayerStatistics::COINS_EARNED_KEY, -500);
    // A sound count beside the damaged ones, which must come through unchanged.
    saved->Set(PlayerStatistics::LEVELS_LOST_KEY, 3);
    // The second round reads the same damaged entries again and must not add a warning.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(PlayerStatistics::LevelsWon(), 0);
        EXPECT_EQ(PlayerStatistics::CoinsEarned(), 0);
        EXPECT_EQ(PlayerStatistics::LevelsLost(), 3);
        EXPECT_EQ(PlayerStatistics::BestStreak(), 0);
    }
    // Both damaged keys have to share one message; the ASSERT also guards the [0] below.
    ASSERT_EQ(warnings->warnings.size(), 1u);
    for (const char* key : {PlayerStatistics::LEVELS_WON_KEY, PlayerStatistics::COINS_EARNED_KEY})
        EXPECT_NE(warnings->warnings[0].find(key), std::string::npos) << warnings->warnings[0];
    PlayerStatistics::RecordWin({"tea"}, 10);
    // Counting on from the stored -1 would give 0, and the coins would be -490.
    EXPECT_EQ(PlayerStatistics::LevelsWon(), 1);
    EXPECT_EQ(PlayerStatistics::CoinsEarned(), 10);
    EXPECT_EQ(warnings->warnings.size(), 1u);
}

}  // namespace
