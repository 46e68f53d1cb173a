/*
 * Checks how a result is ranked, from comparing two outcomes up to the rank files shipped with the
 * game. Outcomes are compared in pairs, then counted into tables in memory, then written to text,
 * damaged and parsed again. The last two tests parse the shipped files and look up a table for
 * each campaign level and each deal of the daily rotation. A parse's fault is checked before its
 * tables are used, since a refused file yields none.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "daily/DailyRotation.h"
#include "leaderboard/RankTable.h"
#include "leaderboard/RankTableFile.h"

namespace {

LevelOutcome Won(int words, int cards, int jokers = 0) { return {true, words, cards, jokers}; }
LevelOutcome Lost(int words, int cards, int jokers = 0) { return {false, words, cards, jokers}; }

TEST(RankOrder, WonThenMoreWordsThenMoreCardsLeftThenFewerJokers) {
    struct Pair {
        LevelOutcome better, worse;
    };
    const std::vector<Pair> pairs = {
        {Won(3, 0), Lost(9, 20)},         // a win beats any loss
        {Won(7, 0), Won(6, 20)},          // then words
        {Lost(4, 0), Lost(3, 9)},
        {Won(6, 5), Won(6, 4)},           // then cards left
        {Won(6, 5, 0), Won(6, 5, 1)},     // then fewer jokers
        {Won(6, 5, 3), Won(6, 4, 0)},     // cards left before jokers
        {Lost(2, 0, 0), Lost(2, 0, 2)},
    };
    // Each pair is asked both ways, so a comparison that says yes to everything fails too.
    for (const Pair& p : pairs) {
        EXPECT_TRUE(p.better.IsBetterThan(p.worse)) << p.better.Summary() << " over " << p.worse.Summary();
        EXPECT_FALSE(p.worse.IsBetterThan(p.better)) << p.worse.Summary() << " over " << p.better.Summary();
    }
    // Equal outcomes must not beat each other, or players level on a result would push one another
    // down.
    EXPECT_FALSE(Won(6, 4).IsBetterThan(Won(6, 4)));
}

TEST(RankTable, ARankIsOnePlusThePlayersStrictlyBetterAndTiesShareIt) {
    // Best first, the field is 3 players at Won(6, 9), 10 + 5 = 15 at Won(6, 4) and 50 at Lost(2,
    // 0), so the groups start at ranks 1, 1 + 3 = 4 and 1 + 18 = 19. The entries come unsorted and
    // name Won(6, 4) twice, so neither order nor repeats may matter.
    auto table = RankTable::FromEntries({{Lost(2, 0), 50}, {Won(6, 4), 10}, {Won(6, 9), 3}, {Won(6, 4), 5}});
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Players(), 68);
    EXPECT_EQ(table->RankOf(Won(6, 10)), 1);
    EXPECT_EQ(table->RankOf(Won(6, 9)), 1);   // level with the best three
    EXPECT_EQ(table->RankOf(Won(6, 4)), 4);   // behind the three, level with fifteen
    EXPECT_EQ(table->RankOf(Won(6, 3)), 19);
    EXPECT_EQ(table->RankOf(Lost(2, 0)), 19);
    EXPECT_EQ(table->RankOf(Lost(0, 0)), 69);  // behind the whole field
    // The field in order: places 3 to 17 share rank 4.
    EXPECT_EQ(table->RankAt(0), 1);
    EXPECT_EQ(table->RankAt(3), 4);
    EXPECT_EQ(table->RankAt(17), 4);
    EXPECT_EQ(table->RankAt(18), 19);
    EXPECT_EQ(table->OutcomeAt(17), Won(6, 4));
    EXPECT_EQ(table->OutcomeAt(67), Lost(2, 0));
    // An entry that counts no players makes the whole table refused.
    EXPECT_FALSE(RankTable::FromEntries({{Won(1, 1), 0}}));
}

std::string SmallFile() {
    auto one = RankTable::FromEntries({{Won(6, 4), 7}, {Lost(3, 0, 1), 3}});
    auto two = RankTable::FromEntries({{Won(5, 0), 2}});
    // The damage test searches this text for exact lines, so new numbers here need matching edits
    // there.
    return RankTableFile::Write({{RankTableFile::LevelKey(1), *one}, {RankTableFile::DailyKey(14, 99), *two}}, "notes");
}

TEST(RankTableFile, ReadsBackWhatItWrote) {
    const auto read = RankTableFile::Parse(SmallFile());
    ASSERT_EQ(read.fault, "");
    ASSERT_EQ(read.tables.size(), 2u);
    // The key is spelled out instead of built with LevelKey, so a change to the key's text shows
    // up here.
    const RankTable& one = read.tables.at("level 1");
    EXPECT_EQ(one.Players(), 10);
    EXPECT_EQ(one.RankOf(Lost(3, 0, 1)), 8);
    EXPECT_EQ(read.tables.at("daily 14 99").Players(), 2);
}

// Every kind of damage is named and leaves no table behind: a rank is never read from a
// table that is not whole.
TEST(RankTableFile, ADamagedFileIsRefusedWithAMessage) {
    const std::string good = SmallFile();
    struct Damage {
        const char* what;
        std::string text;
    };
    // When `from` is not in the text, find gives npos and replace throws, so an edit that no
    // longer fits the format cannot go unnoticed.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // An entry line holds won, words, cards, jokers and players. Turning "0 3 0 1 3" into "1 3 0 1
    // 3" keeps the sum at 7 + 3 = 10, so the players line alone cannot give it away. The binary
    // text states its length because its leading zero byte would otherwise end it at once.
    const std::vector<Damage> damages = {
        {"a count changed", replaced("1 6 4 0 7", "1 6 4 0 8")},
        {"an outcome changed", replaced("0 3 0 1 3", "1 3 0 1 3")},
        {"cut short", good.substr(0, good.find("check"))},
        {"cut mid-line", good.substr(0, good.size() - 5)},
        {"a line of rubbish", replaced("1 6 4 0 7", "1 6 four 0 7")},
        {"the players line off", replaced("players 10", "players 11")},
        {"a table named twice", replaced("table daily 14 99", "table level 1")},
        {"empty", ""},
        {"not a table file", "hello\nworld\n"},
        {"binary", std::string("\0\xff\x01table", 9)},
    };
    for (const Damage& d : damages) {
        const auto read = RankTableFile::Parse(d.text);
        EXPECT_NE(read.fault, "") << d.what;
        EXPECT_TRUE(read.tables.empty()) << d.what;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(read.fault.rfind("rank tables, line ", 0), 0u) << d.what << ": " << read.fault;
    }
}

}  // namespace

namespace {

std::string ShippedFile(const std::string& name) {
    // A file that cannot be opened gives empty text, which Parse refuses, so a missing asset fails
    // the test.
    std::ifstream in(std::string(LEXIDECK_TEST_ASSETS) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped tables read whole: every level of the campaign ranked among 10,000 players.
TEST(ShippedRankTables, EveryCampaignLevelHasAWholeTable) {
    const auto read = RankTableFile::Parse(ShippedFile("ranks/levels.txt"));
    ASSERT_EQ(read.fault, "");
    for (int level = 1; level <= 60; ++level) {
        const auto table = read.tables.find(RankTableFile::LevelKey(level));
        ASSERT_NE(table, read.tables.end()) << level;
        EXPECT_EQ(table->second.Players(), 10000) << level;
    }
}

// Every deal the daily can deal has its table, so no day's result goes unranked.
TEST(ShippedRankTables, EveryDealOfTheDailyRotationHasAWholeTable) {
    const auto read = RankTableFile::Parse(ShippedFile("ranks/daily.txt"));
    ASSERT_EQ(read.fault, "");
    const DailyRotation::Read rotation = DailyRotation::Parse(ShippedFile("daily/rotation.txt"), "rotation");
    ASSERT_TRUE(rotation.rotation) << rotation.fault;
    for (const DailyRotation::Entry& deal : rotation.rotation->Entries()) {
        // The key joins level and seed, so one level dealt from two seeds needs two tables.
        const auto table = read.tables.find(RankTableFile::DailyKey(deal.level, deal.levelSeed));
        ASSERT_NE(table, read.tables.end()) << deal.level << " " << deal.levelSeed;
        EXPECT_EQ(table->second.Players(), 10000) << deal.level << " " << deal.levelSeed;
    }
}

}  // namespace
