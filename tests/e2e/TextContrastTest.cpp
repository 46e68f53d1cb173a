// Every text the player reads, measured in real frames against what is drawn behind it:
// 4.5:1 at least, 3:1 for text of 24 units and more at the 1080 x 1920 design size.
#include <set>
#include <string>
#include <vector>

#include "content/MainMenuScene.h"
#include "content/RowTemplates.h"
#include "data/GameSettings.h"
#include "e2e/LevelPlay.h"
#include "e2e/TextContrast.h"
#include "wordrow/BlackoutHint.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

namespace {

// Rows of three, four and five letters, so three row colours show.
const std::vector<Record> kRecords = {{{3, 4, 5}, {1, 1, 1}, 40}, {{3}, {1}, 40}};

class TextContrastTest : public ::testing::Test {
protected:
    // Measures the frame now on screen under a name, keeping each text's worst reading.
    void Measure(const std::string& screen) {
        for (const contrast::Finding& f : meter->MeasureScreen()) {
            ++measured;
            seen.insert(f.where.substr(f.where.find('"')));
            if (f.ratio < f.bar) failures.push_back(screen + ": " + contrast::Describe(f));
        }
    }
    void ExpectSeen(const std::string& text) {
        EXPECT_TRUE(seen.count("\"" + text + "\"")) << "never measured: " << text;
    }
    void TearDown() override {
        std::string all;
        for (const std::string& f : failures) all += "\n  " + f;
        EXPECT_TRUE(failures.empty()) << failures.size() << " texts below the bar:" << all;
    }

    // Frames of the default window size (every text is still several pixels tall there);
    // the level is built again at that size, as the game builds it.
    void Start(Play& play, int levelsFinished) {
        play.world.SetScreenSize(540, 960);
        play.QueueFirstLetters(kRecords, levelsFinished, u"ET");
        play.world.LoadScene(play.world.ActiveSceneBuildIndex());
        play.runner.Step(2);
        meter = std::make_unique<contrast::Meter>(play.world, LEXIDECK_TEST_ASSETS);
    }

    std::unique_ptr<contrast::Meter> meter;
    std::vector<std::string> failures;
    std::set<std::string> seen;
    int measured = 0;
};

GameManager::GameState StateOf(Play& play) { return play.Manager().state; }

// A store whose writes stop reaching the disk, so the game shows its warning banner.
class RefusingDisk : public engine::MemorySavedIntegers {
public:
    bool SavesReachDisk() const override { return false; }
};

}  // namespace

TEST_F(TextContrastTest, TheLevelItsFeedbackItsSignsAndItsScreens) {
    Play play(kRecords, 0, 900, u"ET");
    Start(play, 0);
    play.runner.RunSeconds(2.0f);
    Measure("level");
    ExpectSeen("Level 1");

    // Every row colour's complete sign, over the level as a sealed row has it.
    auto& rows = play.Level().incompleteWords;
    const auto& colours = GameDesignData::Get().multiplierColors;
    for (size_t i = 0; i < colours.size(); ++i) {
        engine::Object* sign = content::MakeCompleteSignTemplate("ribbon", colours[i], static_cast<int>(i) + 3)
                                   .Instantiate(&rows[i % rows.size()]->object());
        play.runner.RunSeconds(0.5f);
        Measure("complete sign " + std::to_string(i + 3));
        engine::Destroy(sign);
    }
    ExpectSeen("Complete!");

    // A letter that kills its row: the blacked-out card and "Unknown Word!".
    for (int n = 0; n < 20 && play.FloatingTexts().empty(); ++n) play.PlayCards(false, 1);
    play.runner.Step(6);
    Measure("unknown word");
    ExpectSeen("Unknown Word!");

    // Out of cards: the offer, then the cards bought.
    play.PlayToLose();
    ASSERT_EQ(StateOf(play), State::Over);
    play.runner.RunSeconds(0.6f);
    Measure("game over");
    ExpectSeen("Out of Cards!");
    ASSERT_TRUE(play.TapButtonNamed("BuyCards"));
    play.runner.Step(6);
    Measure("cards bought");
}

// The explanation under a blacked-out letter is read in a glance, on every row colour of
// both palettes: well above the bar for small text.
TEST_F(TextContrastTest, TheBlackoutExplanationOnEveryRowInBothPalettes) {
    constexpr double kGlanceRatio = 7.0;
    for (const bool colourSafe : {false, true}) {
        SCOPED_TRACE(colourSafe ? "colour-safe rows" : "design colours");
        Play play(kRecords, 0, 900, u"ET");
        GameSettings::SetColourSafeRows(colourSafe);
        Start(play, 0);
        play.runner.RunSeconds(2.0f);
        for (size_t row = 0; row < play.Level().incompleteWords.size(); ++row) {
            play.Place(row, u'q');  // nothing begins with a letter and Q
            auto* hint = play.Row(row).GetComponent<BlackoutHint>();
            ASSERT_TRUE(hint && hint->IsShowing()) << row;
            play.runner.Step(3);
            bool found = false;
            for (const contrast::Finding& f : meter->MeasureScreen()) {
                if (f.where.find(hint->ShownText()) == std::string::npos) continue;
                found = true;
                EXPECT_GE(f.ratio, kGlanceRatio) << contrast::Describe(f);
            }
            EXPECT_TRUE(found) << "never measured: " << hint->ShownText();
            play.runner.RunSeconds(2.0f);
        }
    }
}

TEST_F(TextContrastTest, AWinItsPraiseAndTheFinishScreenWithEveryRowColour) {
    Play play(kRecords, 0, 0, u"ET");
    Start(play, 0);
    play.runner.Step();
    play.PlayToWin();
    ASSERT_EQ(StateOf(play), State::Finished);
    play.runner.Step(4);
    Measure("win");
    play.runner.RunSeconds(3.2f);
    // Words of every row length, so each chip colour is read.
    auto* finish = play.Find<FinishCanvas>();
    ASSERT_NE(finish, nullptr);
    engine::Destroy(&finish->object());
    finish = GameDesignData::Get().finishCanvasPrefab.InstantiateAs<FinishCanvas>(nullptr);
    finish->Initialize({"tea", "stop", "stone", "planet", "letters", "crossing"});
    play.runner.RunSeconds(2.5f);
    Measure("finish");
    ExpectSeen("CROSSING");
    ExpectSeen("Next Level");
}

TEST_F(TextContrastTest, TheMainMenuItsScreensAndTheBannerOfProgressNotSaved) {
    Play play(kRecords, 3, 0, u"ET", std::make_unique<RefusingDisk>());
    Start(play, 3);
    play.world.RegisterScene("MainMenu", [] { content::BuildMainMenuScene(); });
    play.world.LoadScene("MainMenu");
    play.runner.RunSeconds(1.0f);
    Measure("menu");
    ExpectSeen("Play");
    for (const char* control : {"Statistics", "How to play"}) {
        ASSERT_TRUE(play.TapButton(control));
        play.runner.RunSeconds(1.0f);
        Measure(control);
        ASSERT_TRUE(play.TapButton("Back"));
        play.runner.Step();
    }
    ExpectSeen("Levels won");
    ExpectSeen("Back");
    ExpectSeen("Progress is not being saved right now");
}
