/*
 * Checks the rank tables from the text of a rotation to the file read back. A rotation parses into
 * deals of a level and a seed, an index into the field gives a player's name, and the last test
 * joins the two: it makes the daily tables for the fixture's deals, writes them to a temporary
 * file and parses that again. Only that last test needs the prepared design data and word lists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "PreparedTunerGame.h"
#include "RankField.h"
#include "RankTables.h"
#include "leaderboard/RankTableFile.h"

namespace {

// A path that cannot be opened gives an empty string, not an error, so it shows only in the
// caller's checks on what was parsed.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(RankTablesRotation, ReadsDealsAndNamesTheLineOfAFault) {
    std::string fault;
    const auto deals = RankTables::ReadRotation(Read(std::string(LEXIDECK_TEST_FIXTURES) + "/ranks/rotation.txt"), fault);
    ASSERT_TRUE(deals) << fault;
    ASSERT_EQ(deals->size(), 2u);
    EXPECT_EQ((*deals)[0].level, 14);
    EXPECT_EQ((*deals)[0].seed, 1234567u);
    EXPECT_EQ((*deals)[1].level, 22);
    // In turn: no seed, a seed that is no number, level 0, a third field, and a text without a
    // single deal.
    for (const char* bad : {"14\n", "14 x\n", "0 5\n", "14 5 6\n", "# only notes\n"}) {
        EXPECT_FALSE(RankTables::ReadRotation(bad, fault)) << bad;
        EXPECT_NE(fault, "") << bad;
    }
}

// The field is a spread of players, the same member always the same player.
TEST(RankField, IsASpreadOfTheTunersPlayersWithSkillsOfTheirOwn) {
    std::set<std::string> players;
    for (int i = 0; i < 2000; ++i) players.insert(RankField::MemberAt(i, true).player);
    for (const char* kind : {"random", "greedy~0", "greedy~50", "careful~20", "patient~0", "patient_joker~40"})
        EXPECT_TRUE(players.count(kind)) << kind;
    EXPECT_EQ(RankField::MemberAt(77, true).player, RankField::MemberAt(77, true).player);
    for (int i = 0; i < 2000; ++i) EXPECT_EQ(RankField::MemberAt(i, false).player.find("joker"), std::string::npos);
}

using RankTablesPlay = PreparedTunerGame;

// A daily's tables, one per deal of the rotation, each counting every game of its field.
TEST_F(RankTablesPlay, WritesATableForEachDealThatTheGameReads) {
    ASSERT_FALSE(fault) << *fault;
    const auto dir = std::filesystem::temp_directory_path() / "lexideck-rank-tables-test";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "daily.txt").string();
    std::string why;
    const auto deals = RankTables::ReadRotation(Read(std::string(LEXIDECK_TEST_FIXTURES) + "/ranks/rotation.txt"), why);
    ASSERT_TRUE(deals);
    std::ostringstream out, err;
    ASSERT_EQ(RankTables::MakeDailyTables(*deals, 24, {LEXIDECK_TEST_ASSETS}, 2, file, out, err), 0) << err.str();
    const auto read = RankTableFile::Parse(Read(file));
    // The text is already parsed into memory, so the folder goes before the checks below, which
    // would leave it behind on failing.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(read.fault, "");
    ASSERT_EQ(read.tables.size(), 2u);
    // A table's key is "daily", the level and the seed: the rotation's first deal, level 14 with
    // seed 1234567, gives "daily 14 1234567".
    for (const char* key : {"daily 14 1234567", "daily 22 99"}) {
        ASSERT_TRUE(read.tables.count(key)) << key;
        const RankTable& table = read.tables.at(key);
        EXPECT_EQ(table.Players(), 24);
        for (const RankTable::Entry& e : table.Entries()) EXPECT_EQ(e.outcome.jokers, 0) << key;  // no jokers in a daily
        EXPECT_GT(table.Entries().size(), 1u) << key << ": a spread of skill ends in more than one way";
    }
}

}  // namespace
