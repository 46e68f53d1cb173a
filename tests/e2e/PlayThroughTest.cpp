// Whole levels played by taps and drags: a win up to the next level, a loss with extra
// cards bought and a retry, an offer the player cannot afford, and the level records
// repeating past the end of the list.
#include "content/ConfettiBurst.h"
#include "e2e/LevelPlay.h"
#include "ui/UI_CurrencyDisplayer.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

namespace {

// The number of finished levels picks the record: a play built with 1 starts on level 2, the
// second record. That level needs two three-letter words and one four-letter word, three in all.
const std::vector<Record> kRecords = {
    {{3}, {1}, 20},
    {{3, 4}, {2, 1}, 80},  // T-row collects "tea" twice, S-row "stop"
    {{4, 4}, {1, 1}, 40},
};

}  // namespace

TEST(PlayThroughTest, WinSavesOnceListsEachWordOnceAndNextLevelBuildsTheNextRecord) {
    Play play(kRecords, 1, 100, u"S");
    play.runner.Step();
    ASSERT_EQ(play.analytics->events.size(), 1u);
    EXPECT_EQ(play.analytics->events[0].name, "level_started");
    EXPECT_EQ(play.analytics->events[0].level, "2");
    // Taken once the level has started, so commits made while starting do not count towards the
    // win.
    const int commitsAtStart = play.saved->commits;

    // The first card goes by drag, the rest by taps.
    ASSERT_TRUE(play.WaitForHand());
    // The card's letter decides the row: row 1 if Alive accepts it there, otherwise row 0.
    play.DragHandToRow(play.Alive(1, play.HandLetter()) ? 1 : 0);
    play.PlayToWin();
    ASSERT_EQ(play.Manager().state, State::Finished);

    // The play began with one level finished, no score and 100 coins. Three words add 150 to the
    // score and to the coins, hence 2, 150 and 250.
    EXPECT_EQ(play.SavedValue(GameData::LEVELS_FINISHED_KEY), 2);
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_SCORE_KEY), 150);  // three words x 50
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), 250);
    EXPECT_EQ(play.saved->commits - commitsAtStart, 1) << "the win's three saves land in one transaction";
    ASSERT_EQ(play.analytics->events.size(), 2u);
    EXPECT_EQ(play.analytics->events[1].name, "level_finished");
    EXPECT_TRUE(play.analytics->events[1].completed);
    EXPECT_DOUBLE_EQ(play.analytics->events[1].score, 150.0);
    EXPECT_EQ(play.analytics->events[1].level, "2");
    EXPECT_NE(play.Find<ConfettiBurst>(), nullptr) << "win particles";

    // Three seconds later the level is hidden and the finish screen counts the words.
    play.runner.RunSeconds(3.05f);
    EXPECT_FALSE(play.Manager().CurrentLevel()->object().ActiveSelf());
    FinishCanvas* finish = play.Find<FinishCanvas>();
    ASSERT_NE(finish, nullptr);
    // Two, not three: "tea" was collected twice and is listed once, although both times earned
    // points.
    EXPECT_EQ(finish->wordsDiscoveredAmountTextMesh->text, "2 Words Found!");
    play.runner.RunSeconds(1.0f);
    // The list follows the order of the rows here, with the repeated "tea" left out.
    EXPECT_EQ(play.LabelsUnder(*finish->wordsDiscoveredParent), (std::vector<std::string>{"TEA", "STOP"}));
    EXPECT_EQ(play.Played("word_shown"), 2);
    for (auto& p : play.audio->played)
        if (p.clip == "word_shown") {
            // The pitch may differ from one word to the next, so a range is checked and not a
            // fixed value.
            EXPECT_TRUE(p.pitch >= 0.9f && p.pitch <= 1.1f) << p.pitch;
        }

    // Nothing is credited twice while the screen waits.
    play.runner.RunSeconds(2.0f);
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_SCORE_KEY), 150);
    EXPECT_EQ(play.saved->commits - commitsAtStart, 1);

    // Queued before the tap, because the reload builds the next level and its rows take their
    // first letters then. The third record has two four-letter rows, so S starts row 0 and E row
    // 1.
    play.QueueFirstLetters(kRecords, 2, u"SE");
    // Kept for comparing addresses only. Once the scene has reloaded it must not be dereferenced.
    GameManager* before = &play.Manager();
    ASSERT_TRUE(play.TapButton("Next Level"));
    play.runner.Step();
    ASSERT_NE(&play.Manager(), before) << "the scene was reloaded";
    EXPECT_EQ(play.Manager().CurrentLevelAsInt(), 3);
    // Compared by address: the manager has to point at the entry in the design data itself, not at
    // an equal copy.
    EXPECT_EQ(play.Manager().CurrentLevelData(), &GameDesignData::Get().levels[2]);
    ASSERT_EQ(play.Level().incompleteWords.size(), 2u);
    EXPECT_EQ(play.Row(0).MaxLength(), 4);
    EXPECT_EQ(play.Row(1).CurrentWordAsString(), "e");
    EXPECT_EQ(play.Find<FinishCanvas>(), nullptr);
}

TEST(PlayThroughTest, DeckRunsOutBuyingResumesThenRetryReportsAndReplaysTheSameLevel) {
    // An offer unlike the screen's own placeholder texts ("+5 Cards" for 500).
    const std::vector<Record> records = {{{3}, {1}, 20}, {{3, 4}, {1, 1}, 6}};
    // The last argument edits the design data for this play. With 800 coins and a price of 400 the
    // player can pay for exactly two offers.
    Play play(records, 1, 800, u"S", nullptr, [](GameDesignData& d) {
        d.gameOverCardsPrice = 400;
        d.gameOverCardsBuyAmount = 3;
    });
    play.runner.Step();
    play.PlayToLose();
    ASSERT_EQ(play.Manager().state, State::Over);
    // Running out shows as a count below zero, so a count of exactly zero is not yet the loss.
    EXPECT_LT(play.Pack().RemainingCardsAmount(), 0);
    play.runner.Step();
    GameOverUI* over = play.Find<GameOverUI>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->cardsAmountTextMesh->text, "+3 Cards");
    EXPECT_EQ(over->cardsBuyPriceTextMesh->text, "400");
    // The loss is heard once, even though another step has run since the level ended.
    EXPECT_EQ(play.Played("level_lost"), 1);

    // The button is found by the text built from the offer's amount, so this also depends on the
    // label checked above.
    ASSERT_TRUE(play.TapButton("+3 Cards"));
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), 400);
    EXPECT_EQ(play.Find<GameOverUI>(), nullptr);
    EXPECT_EQ(play.Manager().state, State::Playing);
    EXPECT_NE(play.HandCard(), nullptr) << "a bought card is dealt at once";
    // Three cards were bought and one was dealt at once: 3 - 1 = 2 left.
    EXPECT_EQ(play.Pack().RemainingCardsAmount(), 2);
    const auto texts = play.FloatingTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "+3"), texts.end());

    // The HUD's currency glides down to what the player now holds.
    play.runner.RunSeconds(1.5f);
    // How many words were completed on the way to losing is not fixed, so the expected amounts are
    // worked out from the count.
    int collected = play.Level().CollectedWordsCount();
    auto* currency = play.Manager().CurrentLevel()->object().FindInDescendants<UI_CurrencyDisplayer>();
    ASSERT_NE(currency, nullptr);
    // What the player holds; the level's own coins show apart until a win saves them.
    EXPECT_EQ(currency->valueTextMesh->text, "400");
    // With no word collected the pending label is left unchecked. One word would show "+50", two
    // "+100".
    if (collected > 0) {
        EXPECT_EQ(currency->pendingTextMesh->text, std::string(1, '+').append(std::to_string(50 * collected)));
    }

    // Out again: the same offer; this time retry.
    play.PlayToLose();
    ASSERT_EQ(play.Manager().state, State::Over);
    play.runner.Step();
    ASSERT_NE(play.Find<GameOverUI>(), nullptr) << "a currency equal to the price still affords the offer";
    collected = play.Level().CollectedWordsCount();
    // Counted just before the tap, so that the retry can be shown to add exactly one event.
    const size_t eventsBefore = play.analytics->events.size();
    ASSERT_TRUE(play.TapButton("Retry"));
    EXPECT_EQ(play.Find<GameOverUI>(), nullptr);
    const auto after = play.FloatingTexts();
    EXPECT_NE(std::find(after.begin(), after.end(), "Try Again!"), after.end());
    ASSERT_EQ(play.analytics->events.size(), eventsBefore + 1);
    EXPECT_EQ(play.analytics->events.back().name, "level_finished");
    EXPECT_FALSE(play.analytics->events.back().completed);
    // A lost level still reports the score of its collected words, for example 50 for one word,
    // though that score is not saved.
    EXPECT_DOUBLE_EQ(play.analytics->events.back().score, 50.0 * collected);
    EXPECT_EQ(play.analytics->events.back().level, "2");

    // The letters have to be waiting before the delayed restart builds the level again.
    play.QueueFirstLetters(records, 1, u"S");
    GameManager* before = &play.Manager();
    // The two runs bracket the restart: it must not have happened after 2.4 seconds and must have
    // happened after 2.6.
    play.runner.RunSeconds(2.4f);
    EXPECT_EQ(&play.Manager(), before) << "the restart waits two seconds and the fade";
    play.runner.RunSeconds(0.2f);
    ASSERT_NE(&play.Manager(), before);
    EXPECT_EQ(play.Manager().CurrentLevelAsInt(), 2);
    EXPECT_EQ(play.Manager().state, State::Playing);
    // The loss leaves progress and score as they were at the start. The coins differ because the
    // purchase was saved when it was made.
    EXPECT_EQ(play.SavedValue(GameData::LEVELS_FINISHED_KEY), 1);
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_SCORE_KEY), 0);
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), 400) << "the purchase stays paid";
}

TEST(PlayThroughTest, ARetryAfterThreeWordsReportsTheirScoreAndSavesNothing) {
    // Level 1 deals only helpful letters: six cards spell "tea" three times, one word short
    // of the row's four, and the refill after the last card finds the deck empty.
    const std::vector<Record> records = {{{3}, {4}, 6}};
    // A word is worth 70 here instead of the usual 50, so the expected 3 x 70 = 210 shows that the
    // reported score follows the design data.
    Play play(records, 0, 0, u"S", nullptr, [](GameDesignData& d) { d.scorePerWord = 70; });
    play.runner.Step();
    // Played to win although the level cannot be won: a row already has its first letter, so "tea"
    // takes two cards and six cards make three words.
    play.PlayToWin();
    ASSERT_EQ(play.Manager().state, State::Over);
    ASSERT_EQ(play.Level().CollectedWordsCount(), 3);
    EXPECT_EQ(play.Find<GameOverUI>(), nullptr) << "no coins: the retry comes at once";
    ASSERT_FALSE(play.analytics->events.empty());
    EXPECT_EQ(play.analytics->events.back().name, "level_finished");
    EXPECT_FALSE(play.analytics->events.back().completed);
    EXPECT_DOUBLE_EQ(play.analytics->events.back().score, 210.0);
    EXPECT_EQ(play.analytics->events.back().level, "1");

    play.QueueFirstLetters(records, 0, u"S");
    // Long enough for the two-second wait and the fade, so the level read next is the restarted
    // one.
    play.runner.RunSeconds(2.6f);
    EXPECT_EQ(play.Level().CollectedWordsCount(), 0) << "the same level from its start";
    EXPECT_EQ(play.SavedValue(GameData::LEVELS_FINISHED_KEY), 0);
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_SCORE_KEY), 0);
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), 0);
}

TEST(PlayThroughTest, AnOfferThePlayerCannotAffordRetriesAtOnce) {
    struct Case {
        int currency;
        bool offerShown;
    };
    // The two amounts sit on either side of the offer's price of 500: one coin short, and exactly
    // enough.
    for (const Case& c : {Case{499, false}, Case{500, true}}) {
        SCOPED_TRACE(c.currency);
        // Four cards cannot complete this level: with the first letters in place the rows still
        // need 2 + 3 = 5.
        const std::vector<Record> records = {{{3}, {1}, 20}, {{3, 4}, {1, 1}, 4}};
        Play play(records, 1, c.currency, u"S");
        play.runner.Step();
        play.PlayToLose();
        ASSERT_EQ(play.Manager().state, State::Over);
        EXPECT_EQ(play.Find<GameOverUI>() != nullptr, c.offerShown);
        EXPECT_EQ(play.Played("level_lost"), 1) << "the loss is heard, offer or not";
        const auto texts = play.FloatingTexts();
        const bool tryAgain = std::find(texts.begin(), texts.end(), "Try Again!") != texts.end();
        EXPECT_EQ(tryAgain, !c.offerShown);
        // Neither showing the offer nor skipping it takes coins; paying needs a tap.
        EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), c.currency);
        // With the offer up the game waits for the player's choice, so the restart is checked only
        // where no offer came.
        if (c.offerShown) continue;
        EXPECT_FALSE(play.analytics->events.back().completed);
        GameManager* before = &play.Manager();
        play.QueueFirstLetters(records, 1, u"S");
        play.runner.RunSeconds(2.6f);
        ASSERT_NE(&play.Manager(), before);
        EXPECT_EQ(play.Manager().CurrentLevelAsInt(), 2);
    }
}

TEST(PlayThroughTest, LevelRecordsRepeatTheLastPastTheEndOfTheList) {
    const std::vector<Record> records = {{{3}, {1}, 20}, {{4}, {1}, 20}, {{4, 4}, {1, 1}, 20}};
    struct Case {
        int levelsFinished;
        size_t record;
        std::string level;
    };
    // The record index is the number of finished levels, held at the last index, 2. After 3
    // finished levels, level 4 uses record 2, and after 24, level 25 still does, while the level
    // number keeps counting.
    for (const Case& c : {Case{0, 0, "1"}, Case{1, 1, "2"}, Case{2, 2, "3"}, Case{3, 2, "4"}, Case{24, 2, "25"}}) {
        SCOPED_TRACE(c.level);
        Play play(records, c.levelsFinished, 0, u"SE");
        play.runner.Step();
        // The address tells the records apart even where the row count checked below cannot: the
        // first two have one row each.
        EXPECT_EQ(play.Manager().CurrentLevelData(), &GameDesignData::Get().levels[c.record]);
        EXPECT_EQ(play.Manager().CurrentLevelAsInt(), std::stoi(c.level));
        EXPECT_EQ(play.Level().incompleteWords.size(), records[c.record].wordLengths.size());
        ASSERT_FALSE(play.analytics->events.empty());
        EXPECT_EQ(play.analytics->events.front().level, c.level);
    }
}

TEST(PlayThroughTest, TheRestartControlReplaysTheLevelAtOnceAndSavesNothing) {
    const std::vector<Record> records = {{{3}, {1}, 20}, {{3, 4}, {2, 1}, 30}};
    Play play(records, 1, 300, u"S");
    play.runner.RunSeconds(1.0f);  // the level's opening banner takes taps while it is up
    ASSERT_TRUE(play.WaitForHand());
    // Puts a card into play first, so the restart has something to undo.
    play.TapRow(0);
    play.QueueFirstLetters(records, 1, u"S");
    GameManager* before = &play.Manager();
    ASSERT_TRUE(play.TapButtonNamed("Restart"));
    play.runner.Step();
    ASSERT_NE(&play.Manager(), before) << "the scene reloads at once, without a fade";
    EXPECT_EQ(play.Manager().CurrentLevelAsInt(), 2);
    // A length of one shows that the card played before the restart is gone from the row.
    EXPECT_EQ(play.Row(0).CurrentWordAsString().size(), 1u) << "the row starts again from its first letter";
    // Restarting counts neither as a win nor as a purchase: progress, score and coins keep their
    // starting values of 1, 0 and 300.
    EXPECT_EQ(play.SavedValue(GameData::LEVELS_FINISHED_KEY), 1);
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_SCORE_KEY), 0);
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), 300);
}
