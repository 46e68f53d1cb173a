// The main menu's statistics and how-to-play screens: opened by their controls, showing
// what was saved, closed by Back with the menu as it was.
#include <cmath>
#include <string>
#include <vector>

#include "cards/PlayerCardEmptySlot.h"
#include "content/MainMenuScene.h"
#include "data/GameSettings.h"
#include "data/PlayerStatistics.h"
#include "e2e/LevelPlay.h"
#include "engine/Doubles.h"
#include "support/FileTextResources.h"
#include "ui/LongestWordsScreen.h"
#include "ui/MenuPanel.h"
#include "ui/StatisticsScreen.h"
#include "wordrow/IncompleteWordCounter.h"
#include "words/Meanings.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

namespace {

// The tests that win a level pass 0 as Play's second argument, and the ones that only open the
// menu pass 1. Winning with the first record collects two words, one of three letters and one of
// four, and the figures expected below rest on that.
const std::vector<Record> kRecords = {{{3, 4}, {1, 1}, 20}, {{3}, {1}, 20}};

// Two frames run after the load, so the menu is up before a caller taps anything. Whatever a level
// saved beforehand is what the menu's screens then read.
void OpenMenu(Play& play) {
    play.world.RegisterScene("MainMenu", [] { content::BuildMainMenuScene(); });
    play.world.LoadScene("MainMenu");
    play.runner.Step();
    play.runner.Step();
}

// A missing label reads as "(none)" rather than being dereferenced, so it fails a comparison with
// "" as well as one with real text.
std::string Text(const engine::Ref<engine::TextLabel>& label) { return label ? label->text : "(none)"; }

// Taken between opposite corners in world space, so scaling by a parent counts and cards under
// different parents can be compared.
float ScreenWidth(const engine::Object& o) { return o.rect().WorldCorners()[2].x - o.rect().WorldCorners()[0].x; }

// The page's blacked-out card is there with its letter, as large as the cards beside it.
bool BlackedOutCardShows(engine::Object& page) {
    const auto cards = page.FindAllInDescendants<PlayerCard>();
    // Without an ordinary card there is no size to compare with, which counts as not shown.
    if (cards.empty()) return false;
    // The search starts from the labels and looks at each one's direct parent, because the card is
    // known by its tag and must carry a letter.
    for (auto* label : page.FindAllInDescendants<engine::TextLabel>()) {
        const engine::Object* card = label->object().Parent();
        // The first active, lettered match decides the result. Its width must differ from the
        // first ordinary card's by less than 0.5: 100 against 100.4 passes, 100 against 100.5 does
        // not.
        if (card && card->tag == "BlackedOutCard" && !label->text.empty() && card->ActiveInHierarchy())
            return std::abs(ScreenWidth(*card) - ScreenWidth(cards.front()->object())) < 0.5f;
    }
    // A card that has vanished, gone inactive or lost its letter ends here.
    return false;
}

}  // namespace

TEST(MenuScreensTest, StatisticsShowWhatAWonLevelSavedAndBackClosesThem) {
    Play play(kRecords, 0, 0, u"S");
    play.runner.Step();
    play.PlayToWin();
    // The figures below come from a finished win, so the test stops here if the level did not get
    // that far.
    ASSERT_EQ(play.Manager().state, State::Finished);
    OpenMenu(play);
    // Checked before the tap, so that finding the screen afterwards shows the tap opened it.
    ASSERT_EQ(play.Find<StatisticsScreen>(), nullptr);

    ASSERT_TRUE(play.TapButton("Statistics"));
    play.runner.RunSeconds(0.5f);  // the card has scaled in
    StatisticsScreen* screen = play.Find<StatisticsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text(screen->levelsWonText), "1");
    EXPECT_EQ(Text(screen->levelsLostText), "0");
    EXPECT_EQ(Text(screen->winStreakText), "1");
    EXPECT_EQ(Text(screen->bestStreakText), "1");
    EXPECT_EQ(Text(screen->wordsCollectedText), "2");
    EXPECT_EQ(Text(screen->longestWordText), "STOP");
    EXPECT_EQ(Text(screen->bestLevelScoreText), "100");
    EXPECT_EQ(Text(screen->coinsEarnedText), "100");
    // A true result here does not mean the menu acted on the tap. The two frames after it are as
    // many as OpenMenu allows for a scene change, so a level that had started loading would show
    // in the scene name.
    ASSERT_TRUE(play.TapButton("Play"));
    play.runner.Step();
    play.runner.Step();
    EXPECT_EQ(play.world.ActiveSceneName(), "MainMenu") << "the screen keeps taps from the menu below";
    ASSERT_NE(play.Find<StatisticsScreen>(), nullptr);

    ASSERT_TRUE(play.TapButton("Back"));
    play.runner.Step();
    EXPECT_EQ(play.Find<StatisticsScreen>(), nullptr);
    EXPECT_EQ(play.world.ActiveSceneName(), "MainMenu");
}

TEST(MenuScreensTest, BeforeAnyWordTheLongestWordLineSaysSo) {
    // Nothing is played in this test, so the statistics hold no win and no word.
    Play play(kRecords, 1, 0, u"S");
    OpenMenu(play);
    ASSERT_TRUE(play.TapButton("Statistics"));
    play.runner.Step();
    StatisticsScreen* screen = play.Find<StatisticsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text(screen->levelsWonText), "0");
    EXPECT_EQ(Text(screen->longestWordText), StatisticsScreen::kNoWordYet);
}

TEST(MenuScreensTest, HowToPlayShowsTheRulesWithTheLevelsOwnPiecesAndTheKeys) {
    Play play(kRecords, 1, 0, u"S");
    OpenMenu(play);
    ASSERT_TRUE(play.TapButton("How to play"));
    play.runner.RunSeconds(2.0f);  // longer than a blacked-out card lives in a level
    engine::Object* page = nullptr;
    // The page is found by its object name among the scene's roots, and stays null if the tap
    // opened nothing.
    for (engine::Object* root : play.world.Roots())
        if (root->name == "HowToPlayScreen") page = root;
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->FindAllInDescendants<PlayerCard>().empty());
    EXPECT_FALSE(page->FindAllInDescendants<PlayerCardEmptySlot>().empty());
    EXPECT_NE(page->FindInDescendants<IncompleteWordCounter>(), nullptr);
    EXPECT_TRUE(BlackedOutCardShows(*page)) << "the blacked-out card stays on the page";
    // The newline after each label keeps a phrase from matching across two of them: "extra" and
    // "cards" in separate labels do not make "extra cards".
    std::string all;
    for (const std::string& text : play.LabelsUnder(*page)) all += text + "\n";
    for (const char* word : {"Drag", "tap", "blacked out", "target", "joker", "extra cards", "Esc", "F11", "1-8",
                             "D draws", "J buys the joker", "Tab", "Enter"})
        EXPECT_NE(all.find(word), std::string::npos) << word;

    ASSERT_TRUE(play.TapButton("Back"));
    play.runner.Step();
    for (engine::Object* root : play.world.Roots()) EXPECT_NE(root->name, "HowToPlayScreen");
}

// With motion reduced the page's pieces stand as they do with motion: the blacked-out card
// is not taken to its last, vanished pose.
TEST(MenuScreensTest, HowToPlayKeepsItsBlackedOutCardWithReducedMotion) {
    Play play(kRecords, 1, 0, u"S");
    // Set before the menu and the page are built, so both start out with motion reduced.
    GameSettings::SetReduceMotion(true);
    OpenMenu(play);
    ASSERT_TRUE(play.TapButton("How to play"));
    play.runner.RunSeconds(2.0f);
    engine::Object* page = nullptr;
    for (engine::Object* root : play.world.Roots())
        if (root->name == "HowToPlayScreen") page = root;
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(BlackedOutCardShows(*page));
}

// From the statistics: the longest words collected, longest first, each with its meaning.
TEST(MenuScreensTest, TheLongestWordsShowWithTheirMeaningsLongestFirst) {
    Play play(kRecords, 0, 0, u"S");
    // The cast to a reference throws if the text service is of another kind. A table that fails to
    // load becomes empty text, and the lookup of "stop" below then stops the test.
    dynamic_cast<engine::MemoryTextResources&>(*play.world.services().text).files[Meanings::kPath] =
        engine::FileTextResources(LEXIDECK_TEST_ASSETS).Load(Meanings::kPath).value_or("");
    play.runner.Step();
    play.PlayToWin();
    ASSERT_EQ(play.Manager().state, State::Finished);
    const std::vector<std::string> words = PlayerStatistics::LongestWords();
    // Guards the use of words[1] further down.
    ASSERT_EQ(words.size(), 2u);
    OpenMenu(play);
    ASSERT_TRUE(play.TapButton("Statistics"));
    play.runner.RunSeconds(0.5f);
    ASSERT_TRUE(play.TapButton("Longest words"));
    play.runner.RunSeconds(0.5f);
    LongestWordsScreen* screen = play.Find<LongestWordsScreen>();
    ASSERT_NE(screen, nullptr);
    // "stop" (four letters) before the three-letter word, each with the table's meaning.
    const auto stop = Meanings::Lookup("stop");
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(Text(screen->wordTexts[0]), "STOP  (" + stop->partOfSpeech + ")");
    // The expected text goes through the same shortening, so the check holds whether or not the
    // meaning fits its line.
    EXPECT_EQ(Text(screen->meaningTexts[0]), LongestWordsScreen::Shortened(stop->gloss));
    // Only the first three characters are compared, which is the whole of a three-letter word, so
    // its part of speech is not checked here.
    EXPECT_EQ(Text(screen->wordTexts[1]).substr(0, 3), LongestWordsScreen::Heading(words[1]).substr(0, 3));
    EXPECT_EQ(Text(screen->wordTexts[2]), "") << "no more words than were collected";
    EXPECT_EQ(Text(screen->emptyText), "");

    // Escape closes the words and leaves the statistics up.
    play.world.input().FeedKey(engine::Key::Escape);
    // The key fed above is handled in this frame. One press must close the top screen only, so the
    // statistics are looked for as well.
    play.runner.Step();
    EXPECT_EQ(play.Find<LongestWordsScreen>(), nullptr);
    EXPECT_NE(play.Find<StatisticsScreen>(), nullptr);
}

TEST(MenuScreensTest, TheLongestWordsSayWhenThereAreNone) {
    Play play(kRecords, 1, 0, u"S");
    OpenMenu(play);
    ASSERT_TRUE(play.TapButton("Statistics"));
    play.runner.RunSeconds(0.5f);
    ASSERT_TRUE(play.TapButton("Longest words"));
    play.runner.Step();
    LongestWordsScreen* screen = play.Find<LongestWordsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text(screen->emptyText), LongestWordsScreen::kNoWordsYet);
    // The first line's label still exists but is blank, since a missing one would read "(none)".
    EXPECT_EQ(Text(screen->wordTexts[0]), "");
}
