// A blacked-out letter explains itself in a line under its row: a word the row could have
// made from the letters before it, the words a full row's last slot could have made, or that
// nothing at all begins with its letters.
#include <gtest/gtest.h>

#include "cards/PlayFixture.h"
#include "data/GameSettings.h"
#include "engine/widgets/Image.h"
#include "wordrow/BlackoutHint.h"
#include "words/GameDictionary.h"
#include "words/Meanings.h"

using playtest::PlayFixture;

namespace {

std::string WordBefore(const std::string& shown, const std::string& suffix) {
    return shown.size() > suffix.size() && shown.ends_with(suffix) ? shown.substr(0, shown.size() - suffix.size())
                                                                      : std::string();
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

TEST(BlackoutHint, NamesAWordOfTheRowsLengthThatTheLettersBeforeCouldHaveMade) {
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    auto& hint = *play.Row().GetComponent<BlackoutHint>();
    EXPECT_FALSE(hint.IsShowing());
    // "trai" begins "train" but no word of four letters: the "a" row could have gone on.
    play.PlaceWord(0, u"rai");
    ASSERT_EQ(play.BlackedOutCount(), 1);
    const std::string word = Lower(WordBefore(hint.ShownText(), BlackoutHint::kWouldFit));
    ASSERT_FALSE(word.empty()) << hint.ShownText();
    EXPECT_EQ(word.size(), 4u);
    EXPECT_TRUE(word.starts_with("tra")) << word;
    EXPECT_TRUE(GameDictionary::Instance()->IsWordValid(word)) << word;
    // Ringed in the row's colour, and the rules' own feedback is still there.
    ASSERT_NE(hint.Line()->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(hint.Line()->GetComponent<engine::Image>()->color, play.Row().RowColor(4));
    EXPECT_EQ(play.FeedbackTexts(), std::vector<std::string>{"Unknown Word!"});
    // Nothing about it reads the meanings.
    EXPECT_FALSE(Meanings::IsLoaded());

    // It stays for about one and a half seconds of game time.
    play.runner.RunSeconds(1.2f);
    EXPECT_TRUE(hint.IsShowing());
    play.runner.RunSeconds(0.5f);
    EXPECT_FALSE(hint.IsShowing());
}

TEST(BlackoutHint, SaysWhenNothingBeginsWithTheRowsLetters) {
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    play.runner.Step();
    play.Place(0, 1, u'x');
    EXPECT_EQ(play.Row().GetComponent<BlackoutHint>()->ShownText(), "nothing starts with TX");
}

TEST(BlackoutHint, SitsOnItsRowClearOfTheFeedbackLine) {
    PlayFixture play({.wordLengths = {4, 4, 4}, .targetCounts = {1, 1, 1}, .firstLetters = u"TSO"});
    play.runner.Step();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        play.Place(row, 1, u'x');
        play.runner.Step();
        auto& hint = *play.Row(row).GetComponent<BlackoutHint>();
        ASSERT_TRUE(hint.IsShowing());
        const auto line = hint.Line()->rect().WorldCorners();
        const auto slot = play.Slot(row, 0).rect().WorldCorners();
        // Right under the row.
        EXPECT_TRUE(line[1].y <= slot[0].y + 0.5f && line[1].y >= slot[0].y - 20) << line[0].y << ".." << line[1].y;
        auto texts = PlayFixture::TextsUnder(play.Level().levelProgressDisplayer->object());
        ASSERT_FALSE(texts.empty());
        const auto feedback = texts.back()->rect().WorldCorners();
        const bool apart = line[1].y <= feedback[0].y || line[0].y >= feedback[1].y;
        EXPECT_TRUE(apart) << "hint " << line[0].y << ".." << line[1].y << ", feedback " << feedback[0].y << ".."
                           << feedback[1].y;
    }
}

// Reduced motion takes away movement, never what the game says: the explanation shows as
// it does with motion.
TEST(BlackoutHint, ExplainsWithReducedMotionToo) {
    PlayFixture play({.wordLengths = {4}, .firstLetters = u"T"});
    GameSettings::SetReduceMotion(true);
    play.runner.Step();
    play.Place(0, 1, u'x');
    ASSERT_EQ(play.BlackedOutCount(), 1);
    auto& hint = *play.Row().GetComponent<BlackoutHint>();
    EXPECT_EQ(hint.ShownText(), "nothing starts with TX");
    EXPECT_EQ(play.FeedbackTexts(), std::vector<std::string>{"Unknown Word!"});
    play.runner.RunSeconds(1.2f);
    EXPECT_TRUE(hint.IsShowing());
}

// A full row that spells no word: the words its last slot could have made, at most two.
TEST(BlackoutHint, AFullRowNamesTheWordsItsLastSlotCouldHaveMade) {
    struct Case {
        int length;
        std::u16string letters;  // after the first letter T
        std::string shown;
    };
    const std::vector<Case> cases = {
        {3, u"ix", "TIE or TIP would fit"},  // nothing at all begins with "tix"
        {4, u"rax", "TRAM would fit"},       // the only four-letter word after "tra"
        {5, u"racx", "TRACE or TRACK would fit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        PlayFixture play({.wordLengths = {c.length}, .firstLetters = u"T"});
        play.runner.Step();
        play.PlaceWord(0, c.letters);
        ASSERT_EQ(play.BlackedOutCount(), 1);
        EXPECT_EQ(play.Row().GetComponent<BlackoutHint>()->ShownText(), c.shown);
    }
}

// Blackouts on neighbouring rows in quick succession: the explanations never overlap.
TEST(BlackoutHint, ExplanationsOnNeighbouringRowsNeverOverlap) {
    PlayFixture play({.wordLengths = {4, 4, 4}, .targetCounts = {1, 1, 1}, .firstLetters = u"TSO"});
    play.runner.Step();
    for (int row = 0; row < 3; ++row) {
        play.Place(row, 1, u'x');
        play.runner.Step();
    }
    ASSERT_TRUE(play.Row(2).GetComponent<BlackoutHint>()->IsShowing());
    int showing = 0;
    for (int a = 0; a < 3; ++a) {
        auto& first = *play.Row(a).GetComponent<BlackoutHint>();
        if (!first.IsShowing()) continue;
        ++showing;
        for (int b = a + 1; b < 3; ++b) {
            auto& second = *play.Row(b).GetComponent<BlackoutHint>();
            if (!second.IsShowing()) continue;
            const auto one = first.Line()->rect().WorldCorners();
            const auto other = second.Line()->rect().WorldCorners();
            EXPECT_TRUE(one[1].y <= other[0].y + 0.5f || other[1].y <= one[0].y + 0.5f)
                << "rows " << a << " and " << b << ": " << one[0].y << ".." << one[1].y << " and " << other[0].y
                << ".." << other[1].y;
        }
    }
    EXPECT_GE(showing, 1);
}
