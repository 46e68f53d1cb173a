// The daily's calendar, rotation, books and share text: the day a date is, the deal a day
// gets (wrapping both ways), the one counted attempt a day, a clock set back, the streak.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/DailyDate.h"
#include "daily/DailyRecords.h"
#include "daily/DailyRotation.h"
#include "daily/DailyShareText.h"
#include "engine/Doubles.h"
#include "record/RecordStore.h"
#include "record/RecordText.h"
#include "support/FileTextResources.h"

namespace {

// Dereferences the parsed date without looking, so it takes real dates alone: a date that Parse
// refuses would leave an empty optional here. The refused dates in the first test go straight to
// Parse for that reason.
int32_t Day(const char* date) { return *DailyDate::Parse(date); }

// Builds a result out of six words. A loss drops cardsLeft and stores 0, so Result(date, false)
// holds 0 cards and not the default 4. The middle row flag follows the outcome too.
DailyResult Result(const char* date, bool won, int words = 6, int cardsLeft = 4) {
    return {date, won, words, 6, won ? cardsLeft : 0, 0, {true, won, true}};
}

}  // namespace

TEST(DailyDate, ReadsOnlyRealCalendarDaysAndWritesThemBack) {
    // Each date goes through Parse to a day number and back through Text, and must return letter
    // for letter. 2028-02-29 needs the leap year, and 2100-03-01 falls in a year that divides by 4
    // yet has no leap day.
    for (const char* good : {"2027-01-01", "2027-12-31", "2028-02-29", "1970-01-01", "2100-03-01"})
        EXPECT_EQ(DailyDate::Text(Day(good)), good);
    // Some of these have the right shape but are not on the calendar (29 February 2027, month 13,
    // month 0, 31 April), others have the wrong shape, down to a sign where a digit belongs.
    // 1969-12-31 is a real day, refused because it comes before day 0.
    for (const char* bad : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-04-31", "2027-1-05", "27-01-05",
                            "2027-01-05x", "2027/01/05", "", "yesterday", "1969-12-31", "2027-01-+5"})
        EXPECT_FALSE(DailyDate::Parse(bad).has_value()) << bad;
    // A day number counts whole days from 1970-01-01, so subtracting two gives the gap between
    // dates, and adding 1 gives the next day across the end of a month or year. The tests below
    // step through days in this way.
    EXPECT_EQ(Day("2027-01-01") - Day("2026-12-31"), 1) << "a year's end is one day";
    EXPECT_EQ(Day("2028-03-01") - Day("2028-02-28"), 2) << "a leap day between";
    EXPECT_EQ(Day("1970-01-01"), 0);
}

TEST(DailyRotation, ReadsItsLinesAndNamesTheFileAndLineOfAFault) {
    // The text mixes what the reader has to put up with: comments, an empty line, a CRLF ending
    // and spare spaces around the numbers. 4294967295 is the largest 32-bit unsigned value and
    // still a good seed; one more is refused below.
    const auto read = DailyRotation::Parse("# comment\n\n12 7\r\n 30  99 \n# more\n45 4294967295\n", "rot.txt", 60);
    ASSERT_TRUE(read.rotation) << read.fault;
    const std::vector<DailyRotation::Entry> expected = {{12, 7}, {30, 99}, {45, 4294967295u}};
    EXPECT_EQ(read.rotation->Entries(), expected);

    struct Case {
        const char* text;
        const char* fault;
    };
    for (const Case& c : std::vector<Case>{
             {"12 7\n12\n", "rot.txt line 2: expected \"<level number> <level seed>\", found \"12\""},
             {"# a\n12 seven\n", "rot.txt line 2: expected \"<level number> <level seed>\", found \"12 seven\""},
             {"12 -1\n", "rot.txt line 1: expected \"<level number> <level seed>\", found \"12 -1\""},
             {"12 4294967296\n", "rot.txt line 1: expected \"<level number> <level seed>\", found \"12 4294967296\""},
             {"1 1\n2 2\n61 3\n", "rot.txt line 3: level 61 is not a level of the campaign (1 to 60)"},
             {"0 3\n", "rot.txt line 1: level 0 is not a level of the campaign (1 to 60)"},
             {"# only comments\n", "rot.txt: holds no deal"},
         }) {
        const auto bad = DailyRotation::Parse(c.text, "rot.txt", 60);
        EXPECT_FALSE(bad.rotation) << c.text;
        EXPECT_EQ(bad.fault, c.fault);
    }
}

TEST(DailyRotation, GivesEachDayItsEntryWrappingAfterTheEndAndBeforeTheStart) {
    const DailyRotation rotation({{10, 1}, {20, 2}, {30, 3}});
    const int32_t start = Day("2027-01-01");
    struct Case {
        int32_t day;
        size_t index;
    };
    // In C++ the remainder keeps the sign of the dividend, so days before the start need 3 added
    // back: for start - 4, -4 % 3 is -1, which becomes index 2. Day 0 lies 20819 days before the
    // start; -20819 % 3 is -2, which becomes index 1.
    for (const Case& c : std::vector<Case>{
             {start, 0}, {start + 1, 1}, {start + 2, 2}, {start + 3, 0}, {start + 301, 1},
             {start - 1, 2}, {start - 3, 0}, {start - 4, 2}, {0, static_cast<size_t>((((0 - start) % 3) + 3) % 3)}})
        EXPECT_EQ(rotation.IndexFor(c.day), c.index) << DailyDate::Text(c.day);
    // Four days after the start, 4 % 3 = 1 picks the second entry, level 20 with seed 2.
    const DailyDeal deal = rotation.DealFor(Day("2027-01-05"));
    EXPECT_EQ(deal, (DailyDeal{"2027-01-05", 20, 2}));
}

TEST(DailyRotation, TheShippedRotationReadsWithSixtyDealsOrMore) {
    engine::FileTextResources text(LEXIDECK_TEST_ASSETS);
    const auto read = DailyRotation::Load(text, 60);
    ASSERT_TRUE(read.rotation) << read.fault;
    EXPECT_GE(read.rotation->Entries().size(), 60u);
    for (const auto& e : read.rotation->Entries()) EXPECT_GE(e.level, 10) << "middle-to-hard levels only";
}

TEST(DailyRecords, CountsOneAttemptADayAndOpensTheNextDay) {
    engine::MemorySavedIntegers saved;
    DailyRecords books(saved);
    const int32_t today = Day("2027-01-05");
    EXPECT_EQ(books.StateOf(today), DailyRecords::Day::Open);
    EXPECT_TRUE(books.StartAttempt(today));
    EXPECT_EQ(books.StateOf(today), DailyRecords::Day::InProgress);
    EXPECT_FALSE(books.StartAttempt(today)) << "starting again (a reload, a quit) is no second attempt";
    // The refused call must leave the attempt in progress, or the Finish for the right day on the
    // next line would fail.
    EXPECT_FALSE(books.Finish(today + 1, Result("2027-01-06", true))) << "only the attempt begun ends";
    EXPECT_TRUE(books.Finish(today, Result("2027-01-05", true)));
    EXPECT_FALSE(books.Finish(today, Result("2027-01-05", false))) << "a result stands";
    EXPECT_EQ(books.StateOf(today), DailyRecords::Day::Played);
    EXPECT_FALSE(books.StartAttempt(today));
    EXPECT_EQ(books.LastResult(), Result("2027-01-05", true));
    EXPECT_EQ(books.StatsOn(today).played, 1);

    EXPECT_EQ(books.StateOf(today + 1), DailyRecords::Day::Open) << "the date rolled over";
    EXPECT_TRUE(books.StartAttempt(today + 1));
    // The count goes to 2 as soon as the second day is started, with no Finish yet, so an attempt
    // that is broken off stays counted.
    EXPECT_EQ(books.StatsOn(today + 1).played, 2);
}

TEST(DailyRecords, AClockSetBackCountsNothingAndTakesNothing) {
    engine::MemorySavedIntegers saved;
    DailyRecords books(saved);
    const int32_t day = Day("2027-01-05");
    for (int32_t d = day - 1; d <= day; ++d) {
        ASSERT_TRUE(books.StartAttempt(d));
        ASSERT_TRUE(books.Finish(d, Result(DailyDate::Text(d).c_str(), true)));
    }
    const DailyRecords::Stats before = books.StatsOn(day);
    EXPECT_EQ(before.streak, 2);
    // day - 1 has a result of its own, yet it reads Behind and not Played, because the newest
    // counted day decides the state of the days before it. The statistics asked for on such a day
    // are still those of the newest one.
    for (int32_t back : {day - 1, day - 2, day - 30}) {
        EXPECT_EQ(books.StateOf(back), DailyRecords::Day::Behind) << DailyDate::Text(back);
        EXPECT_FALSE(books.StartAttempt(back)) << "no second counted attempt on an earlier day";
        const DailyRecords::Stats then = books.StatsOn(back);
        EXPECT_EQ(then.played, before.played);
        EXPECT_EQ(then.won, before.won);
        EXPECT_EQ(then.streak, before.streak) << "no streak lost to a clock set back";
        EXPECT_EQ(then.bestStreak, before.bestStreak);
    }
    EXPECT_EQ(books.StateOf(day), DailyRecords::Day::Played) << "the clock put right finds the day played";
    EXPECT_EQ(books.StateOf(day + 1), DailyRecords::Day::Open);
}

TEST(DailyRecords, TheStreakCountsDaysWonInARow) {
    // The day at offset 4 is left out, so the win at offset 5 starts again at 1 where it would
    // otherwise have made 2. The best streak holds at 2 through the loss and the gap, and rises
    // when offset 7 makes three in a row.
    struct Step {
        int dayOffset;
        bool won;
        int streakAfter;
        int bestAfter;
    };
    // From 2027-01-05: two wins, a loss, a win, a day missed, a win, a win.
    const std::vector<Step> steps = {{0, true, 1, 1}, {1, true, 2, 2}, {2, false, 0, 2}, {3, true, 1, 2},
                                     {5, true, 1, 2}, {6, true, 2, 2}, {7, true, 3, 3}};
    engine::MemorySavedIntegers saved;
    DailyRecords books(saved);
    const int32_t first = Day("2027-01-05");
    for (const Step& s : steps) {
        const int32_t day = first + s.dayOffset;
        ASSERT_TRUE(books.StartAttempt(day));
        ASSERT_TRUE(books.Finish(day, Result(DailyDate::Text(day).c_str(), s.won)));
        const DailyRecords::Stats stats = books.StatsOn(day);
        EXPECT_EQ(stats.streak, s.streakAfter) << DailyDate::Text(day);
        EXPECT_EQ(stats.bestStreak, s.bestAfter) << DailyDate::Text(day);
    }
    // The streak depends on the day it is asked for. The last win is at offset 7: at offset 8 that
    // day can still be won, so 3 stands; at offset 9 the day between has gone by unplayed, so it
    // is 0.
    const int32_t last = first + steps.back().dayOffset;
    EXPECT_EQ(books.StatsOn(last + 1).streak, 3) << "the next day, not yet played, keeps the streak";
    EXPECT_EQ(books.StatsOn(last + 2).streak, 0) << "a day missed ends it";
    EXPECT_EQ(books.StatsOn(last + 2).bestStreak, 3);
    EXPECT_EQ(books.StatsOn(last).played, 7);
    EXPECT_EQ(books.StatsOn(last).won, 6);
}

TEST(DailyRecords, AnAttemptThatCannotComeBackEndsLost) {
    engine::MemorySavedIntegers saved;
    DailyRecords books(saved);
    const int32_t day = Day("2027-01-05");
    // With no attempt in progress this must change nothing, or a player would lose a day never
    // begun. After StartAttempt it writes the lost result itself, without a call to Finish.
    books.GiveUpUnfinished();
    EXPECT_EQ(books.StateOf(day), DailyRecords::Day::Open) << "nothing begun, nothing given up";
    ASSERT_TRUE(books.StartAttempt(day));
    books.GiveUpUnfinished();
    EXPECT_EQ(books.StateOf(day), DailyRecords::Day::Played);
    ASSERT_TRUE(books.LastResult());
    EXPECT_FALSE(books.LastResult()->won);
    EXPECT_EQ(books.StatsOn(day).streak, 0);
}

TEST(DailyShareText, TellsTheDateWordsAndCardsWithASquareARow) {
    struct Case {
        DailyResult result;
        const char* text;
    };
    // A win ends its first line with the cards left, in the singular for 1; a loss says "lost" and
    // gives no card count. The second line has a green square for each true row flag and a black
    // one for each false, in row order.
    for (const Case& c : std::vector<Case>{
             {{"2027-01-05", true, 6, 6, 4, 0, {true, true, true}},
              "Lexideck daily 2027-01-05: 6/6 words, 4 cards left\n\U0001F7E9\U0001F7E9\U0001F7E9"},
             {{"2027-01-06", true, 5, 5, 1, 0, {true, true}},
              "Lexideck daily 2027-01-06: 5/5 words, 1 card left\n\U0001F7E9\U0001F7E9"},
             {{"2027-01-07", false, 4, 6, 0, 0, {true, false, true, false}},
              "Lexideck daily 2027-01-07: 4/6 words, lost\n\U0001F7E9\u2B1B\U0001F7E9\u2B1B"},
         })
        EXPECT_EQ(DailyShareText::Of(c.result), c.text);
}

// The record of a daily keeps its date in the store and in the exported text; a record of
// the campaign has none and reads as before.
TEST(DailyRecordMark, TheDateIsKeptInTheStoreAndTheTextAndABadOneIsRefused) {
    for (const char* date : {"2027-01-05", ""}) {
        LevelRecord r;
        r.gameVersion = "1.0";
        r.level = 23;
        r.seeds = {401, 5, 6};
        r.step = 1.0f / 60.0f;
        r.daily = date;
        engine::MemorySavedIntegers saved;
        RecordStore store(saved);
        store.Begin(r);
        const RecordStore::Loaded loaded = store.Newest();
        ASSERT_TRUE(loaded.record) << loaded.fault;
        EXPECT_EQ(loaded.record->daily, date);
        const std::string text = RecordText::Write(r);
        // The newline before "daily" ties the match to the start of a line. An empty date must
        // leave the line out altogether, which is what keeps campaign records as they were.
        EXPECT_EQ(text.find("\ndaily ") != std::string::npos, *date != '\0');
        const RecordText::Read read = RecordText::Parse(text);
        ASSERT_TRUE(read.record) << read.fault;
        EXPECT_EQ(*read.record, r);
    }
    LevelRecord r;
    r.gameVersion = "1.0";
    r.step = 1.0f / 60.0f;
    // This date has the right shape but no such day exists. Write puts it out as it stands, and
    // Parse is the one that refuses it.
    r.daily = "2027-02-30";
    const RecordText::Read read = RecordText::Parse(RecordText::Write(r));
    EXPECT_FALSE(read.record);
    EXPECT_NE(read.fault.find("\"daily\" needs a date as YYYY-MM-DD"), std::string::npos) << read.fault;
}
