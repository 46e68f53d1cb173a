#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "leaderboard/PlayerName.h"

namespace {

const NameFilter& Denied() {
    static const NameFilter words = NameFilter::FromDenyList("# notes\ncock\nbastard\nass\nNazi\r\n");
    return words;
}

TEST(PlayerName, ANameTheDenyListHoldsIsRefused) {
    for (const char* typed : {"cock", "COCK", "  Cock ", "Big Cock", "bas tard", "Nazi", "xbastardx", "ass"}) {
        EXPECT_EQ(PlayerName::Check(typed, Denied()).verdict, PlayerName::Verdict::Refused) << typed;
    }
}

TEST(PlayerName, APlainNameIsTakenTidiedWhateverItsCaseAndSpacing) {
    struct Case {
        const char* typed;
        const char* name;
    };
    // Short denied words inside ordinary names are no reason to refuse them.
    const std::vector<Case> cases = {{"ana", "Ana"},           {"  ANA   lee  ", "Ana Lee"}, {"mIxEd", "Mixed"},
                                     {"Cassandra", "Cassandra"}, {"Hitchcock X", "Hitchcock X"}};
    for (const Case& c : cases) {
        const auto checked = PlayerName::Check(c.typed, Denied());
        EXPECT_EQ(checked.verdict, PlayerName::Verdict::Accepted) << c.typed;
        EXPECT_EQ(checked.name, c.name) << c.typed;
    }
}

TEST(PlayerName, OtherFaultsAreToldApart) {
    EXPECT_EQ(PlayerName::Check("   ", Denied()).verdict, PlayerName::Verdict::Empty);
    EXPECT_EQ(PlayerName::Check("R2D2", Denied()).verdict, PlayerName::Verdict::BadCharacter);
    EXPECT_EQ(PlayerName::Check("Abcdefghijklm", Denied()).verdict, PlayerName::Verdict::TooLong);
    EXPECT_EQ(PlayerName::Check("Abcdef Ghijk", Denied()).verdict, PlayerName::Verdict::Accepted);
}

// The game and the server check names with one filter, so a name the game refuses is never
// sent to the server, and the server refuses it too from anyone else.
TEST(NameFilter, TheServerRefusesWhatTheNameEntryRefusesAndTakesWhatItTakes) {
    for (const char* name : {"Cock", "Big Cock", "Bas Tard", "Nazi", "Xbastardx", "Ass", "Bigbastard"}) {
        EXPECT_EQ(PlayerName::Check(name, Denied()).verdict, PlayerName::Verdict::Refused) << name;
        EXPECT_TRUE(Denied().FaultWith(name)) << name;
    }
    for (const char* name : {"Ana Lee", "Cassandra", "Hitchcock X", "Glass"}) {
        EXPECT_EQ(PlayerName::Check(name, Denied()).verdict, PlayerName::Verdict::Accepted) << name;
        EXPECT_FALSE(Denied().FaultWith(name)) << name;
    }
}

// The shipped list refuses what it should and lets ordinary names through, in both checks.
TEST(NameFilter, TheShippedDenyListIsReadByBoth) {
    std::ifstream in(std::string(LEXIDECK_TEST_ASSETS) + "/leaderboard/name_deny.txt");
    ASSERT_TRUE(in);
    std::ostringstream text;
    text << in.rdbuf();
    const NameFilter shipped = NameFilter::FromDenyList(text.str());
    for (const char* name : {"Arse", "My Arsehole", "Xarseholex"}) EXPECT_TRUE(shipped.FaultWith(name)) << name;
    for (const char* name : {"Ana Lee", "Parsec", "Player"}) EXPECT_FALSE(shipped.FaultWith(name)) << name;
}

TEST(PlayerName, PacksIntoTwoIntegersAndBack) {
    for (const char* name : {"A", "Ana Lee", "Zzzzzz Zzzzz", "Abcdefghijkl"}) {
        const auto packed = PlayerName::Encode(name);
        ASSERT_TRUE(packed) << name;
        EXPECT_EQ(PlayerName::Decode(*packed), PlayerName::Check(name, {}).name) << name;
    }
    EXPECT_FALSE(PlayerName::Encode(""));
    EXPECT_FALSE(PlayerName::Encode("Abcdefghijklm"));
    EXPECT_FALSE(PlayerName::Decode({0, 0}));
    EXPECT_FALSE(PlayerName::Decode({-5, 0}));
    EXPECT_FALSE(PlayerName::Decode({31, 0}));            // a code past the space
    EXPECT_FALSE(PlayerName::Decode({1 << 10, 0}));       // a letter after the end
}

}  // namespace
