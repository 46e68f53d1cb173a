/*
 * Checks the text form of a level record: what is written reads back equal, and a cut or altered
 * text is refused with a fault of one line. Sample supplies the record, Body strips the check line
 * from its text, Replace changes one spot and Signed adds a fresh check line. A case aimed at a
 * single field has to go through Signed, because an edit under the old check line is reported as a
 * change.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Hash.h"
#include "record/RecordText.h"

namespace {

// The values lie near the limits: hashes with the top bit set, a seed above the signed 32-bit
// range, a negative letterTurn and a last action on kLastTick.
LevelRecord Sample() {
    LevelRecord r;
    r.gameVersion = "0.1";
    r.designHash = 0x0123456789abcdefull;
    r.wordsHash = 0xfedcba9876543210ull;
    r.commonWordsHash = 42;
    r.level = 12;
    r.seeds = {4000000000u, 7, 0};
    r.coins = 400;
    r.letterTurn = -3;
    r.reducedMotion = true;
    r.clock = 123.456;
    r.step = 1.0f / 60.0f;
    r.outcome = LevelRecord::Outcome::Lost;
    r.endHash = 0x89abcdef01234567ull;
    using K = Action::Kind;
    using P = Action::Phase;
    r.actions = {{1, P::Input, K::Tap, 2, 3},
                 {30, P::Input, K::Pick, 0, 0},
                 {31, P::Release, K::Drop, 0, 5},
                 {31, P::Input, K::Pick, 0, 0},
                 {40, P::Held, K::Home, 0, 0},
                 {41, P::Keys, K::Deck, 0, 0},
                 {50, P::Input, K::Joker, 0, 0},
                 {60, P::Held, K::Motion, 0, 0},
                 {61, P::Input, K::Cards, 0, 0},
                 {70, P::Input, K::GiveUp, 0, 0},
                 {Action::kLastTick, P::Held, K::Restart, 0, 0}};
    return r;
}

// The text with its check line made again, as a writer that meant it would have.
std::string Signed(std::string body) {
    return body + "check " + [&] {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(engine::Fnv1a::Of(body)));
        return std::string(hex);
    }() + "\n";
}

// Cuts before the last "check ", so the body keeps the newline of its last action; Signed hashes
// exactly this text.
std::string Body(const std::string& text) { return text.substr(0, text.rfind("check ")); }

// Changes the first match only. A missing match fails the test, since the case would otherwise run
// on unchanged text.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

}  // namespace

TEST(RecordText, WritesEveryFieldAndActionAndReadsThemBack) {
    const LevelRecord r = Sample();
    const std::string text = RecordText::Write(r);
    // The newlines on both sides pin the whole line: drop writes two numbers, motion only one.
    EXPECT_NE(text.find("\n31 release drop 0 5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n60 held motion 0\n"), std::string::npos) << text;
    const RecordText::Read back = RecordText::Parse(text);
    ASSERT_TRUE(back.record) << back.fault;
    EXPECT_EQ(*back.record, r);
    EXPECT_EQ(RecordText::Write(*back.record), text);
}

TEST(RecordText, RefusesWhatIsNotAWholeUnchangedRecordWithOneLineSayingWhy) {
    const std::string good = RecordText::Write(Sample());
    const std::string body = Body(good);
    struct Case {
        const char* what;
        std::string text;
        const char* fault;  // the start of the one line
    };
    // Cutting at "70 input" removes the last two of the 11 actions: unsigned, the text lacks its
    // check line; signed again, the action count gives it away, 9 of 11. "check 0" turns 16 digits
    // into 17. The step is written as the float's bits in hexadecimal: 3c888889 is 1/60, 7f800000
    // is infinity.
    const Case cases[] = {
        {"empty", "", "not a Lexideck level record"},
        {"another program's file", "PK\x03\x04 and more", "not a Lexideck level record"},
        {"oversized", "lexideck record 1\n" + std::string(RecordText::kMostBytes, 'x'), "too large for a level record"},
        {"cut inside a line", good.substr(0, good.size() - 5), "cut short: it does not end"},
        {"cut after an action", body.substr(0, body.rfind("70 input")), "cut short: its check line is missing"},
        {"tampered: a coin more", Replace(good, "coins 400", "coins 401"), "changed since it was written"},
        {"tampered check", Replace(good, "check ", "check 0"), "its check line is not 16 hexadecimal"},
        {"another format", Signed(Replace(body, "lexideck record 1", "lexideck record 2")),
         "a record of format 2; this game reads format 1"},
        {"actions missing, signed again", Signed(body.substr(0, body.rfind("70 input"))),
         "cut short: 9 of its 11 actions are there"},
        {"a field out of its order", Signed(Replace(body, "level 12", "seeds 1 2 3")), "line 6: expected \"level\""},
        {"a level of 0", Signed(Replace(body, "level 12", "level 0")), "line 6: \"level\" needs a whole number"},
        {"a seed past 32 bits", Signed(Replace(body, "seeds 4000000000", "seeds 4294967296")),
         "line 7: \"seeds\" needs three"},
        {"time running back", Signed(Replace(body, "41 keys deck", "29 keys deck")),
         "line 21: the action's frame comes before"},
        {"an unknown action", Signed(Replace(body, "joker", "jester")), "line 22: unknown action \"jester\""},
        {"a tap with no slot", Signed(Replace(body, "1 input tap 2 3", "1 input tap 2")),
         "line 16: \"tap\" takes 2 values"},
        {"a row no level has", Signed(Replace(body, "tap 2 3", "tap 32 3")), "line 16: no row 32"},
        {"a number written another way", Signed(Replace(body, "drop 0 5", "drop -0 5")), "line 18: "},
        {"a frame past the last", Signed(Replace(body, "1099511627775 held", "1099511627776 held")),
         "line 26: expected an action"},
        {"not a frame's length", Signed(Replace(body, "step 3c888889", "step 7f800000")), "line 12: \"step\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordText::Read read = RecordText::Parse(c.text);
        EXPECT_FALSE(read.record);
        EXPECT_EQ(read.fault.rfind(c.fault, 0), 0u) << read.fault;
        EXPECT_EQ(read.fault.find('\n'), std::string::npos);
    }
}

TEST(RecordText, EveryCutOfARecordIsRefused) {
    const std::string good = RecordText::Write(Sample());
    // Runs from the empty text to one lacking just its final newline, so that newline is required
    // too.
    for (size_t n = 0; n < good.size(); ++n) {
        const RecordText::Read read = RecordText::Parse(good.substr(0, n));
        ASSERT_FALSE(read.record) << "cut at " << n;
        ASSERT_FALSE(read.fault.empty());
    }
}
