// What a word means, where the game shows it: whole and wrapped on the card a tapped word
// opens, and on the Longest words screen a line read even on the smallest window, ending at
// a word with an ellipsis when the meaning is longer, with the whole a tap away.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "content/MainMenuScene.h"
#include "data/PlayerStatistics.h"
#include "drawing/FrameDrawer.h"
#include "drawing/TextLayout.h"
#include "e2e/LevelPlay.h"
#include "engine/Doubles.h"
#include "support/FileTextResources.h"
#include "ui/LongestWordsScreen.h"
#include "ui/MeaningCard.h"
#include "words/Meanings.h"

using levelplay::Play;
using levelplay::Record;

namespace {

// Text this size on screen is still read; the smallest window is 400 x 700.
constexpr float kReadPixels = 12;

std::string ShippedTable() {
    return engine::FileTextResources(LEXIDECK_TEST_ASSETS).Load(Meanings::kPath).value_or("");
}

// Every word of the table with a gloss of its own, and that gloss.
std::vector<std::pair<std::string, std::string>> ShippedGlosses() {
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream lines(ShippedTable());
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string f; std::getline(parts, f, '\t');) fields.push_back(f);
        if (fields.size() >= 3) out.emplace_back(fields[0], fields[2]);
    }
    return out;
}

// How a label lays a text out in its own box, in screen pixels.
struct Placed {
    float size;  // the font size used, after best fit
    bool fits;   // the lines lie within the box
};
class Layouts {
public:
    Layouts() : _drawer(LEXIDECK_TEST_ASSETS, &_log) {}
    Placed Of(const engine::TextLabel& label, const std::string& text, float scale, engine::Vec2 box) {
        engine::draw::TextStyle style{label.fontSize * scale, label.alignment,           label.wrap,
                                      label.bestFit,          label.minFontSize * scale, label.lineSpacing};
        const engine::draw::Font& font = _drawer.GameFont();
        const auto layout = engine::draw::LayOutText(font, text, style, {0, 0, box.x, box.y});
        const float lineHeight =
            (font.Ascent() - font.Descent() + font.LineGap()) * layout.fontSize * label.lineSpacing;
        const float height =
            static_cast<float>(layout.lineCount - 1) * lineHeight + (font.Ascent() - font.Descent()) * layout.fontSize;
        return {layout.fontSize, layout.width <= box.x + 0.5f && height <= box.y + 0.5f};
    }
    // As the label shows its own text where it stands on screen.
    Placed OnScreen(const engine::TextLabel& label) {
        const auto corners = label.rect().WorldCorners();
        const engine::Vec2 box{std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
        return Of(label, label.text, label.rect().LossyScale().x, box);
    }

private:
    engine::RecordingLog _log;
    engine::draw::FrameDrawer _drawer;
};

void LoadMeanings(Play& play) {
    dynamic_cast<engine::MemoryTextResources&>(*play.world.services().text).files[Meanings::kPath] = ShippedTable();
}

// The words of at most twelve letters (what the statistics keep) with the longest glosses.
std::vector<std::string> WordsWithTheLongestGlosses(size_t n) {
    auto all = ShippedGlosses();
    std::erase_if(all, [](const auto& e) { return !PlayerStatistics::EncodeWord(e.first); });
    std::stable_sort(all.begin(), all.end(),
                     [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    std::vector<std::string> words;
    for (size_t i = 0; i < n && i < all.size(); ++i) words.push_back(all[i].first);
    return words;
}

void OpenLongestWords(Play& play) {
    play.world.RegisterScene("MainMenu", [] { content::BuildMainMenuScene(); });
    play.world.LoadScene("MainMenu");
    play.runner.Step(2);
    ASSERT_TRUE(play.TapButton("Statistics"));
    play.runner.RunSeconds(0.5f);
    ASSERT_TRUE(play.TapButton("Longest words"));
    play.runner.RunSeconds(0.5f);
    ASSERT_NE(play.Find<LongestWordsScreen>(), nullptr);
}

}  // namespace

// Every gloss of the shipped table: whole on the card, and shortened on a Longest words line,
// each within its box at no less than the size the label may shrink to.
TEST(MeaningsShownTest, EveryShippedGlossFitsTheCardWholeAndALongestWordsLineShortened) {
    Play play({{{3}, {1}, 20}}, 1, 0, u"S");
    PlayerStatistics::RecordWin({"crossing"}, 50);
    OpenLongestWords(play);
    LongestWordsScreen* screen = play.Find<LongestWordsScreen>();
    const engine::TextLabel& line = *screen->meaningTexts[0];
    const engine::TextLabel& heading = *screen->wordTexts[0];
    const engine::TextLabel& card = *screen->meaningCard->meaningLabel;
    auto designBox = [](const engine::TextLabel& l) { return l.rect().Size(); };

    Layouts layouts;
    LoadMeanings(play);
    const auto glosses = ShippedGlosses();
    ASSERT_GT(glosses.size(), 30000u);
    std::vector<std::string> faults;
    for (const auto& [word, gloss] : glosses) {
        const Placed whole = layouts.Of(card, gloss, 1, designBox(card));
        if (!whole.fits) faults.push_back("card: " + gloss);
        const std::string shortened = LongestWordsScreen::Shortened(gloss);
        const Placed shown = layouts.Of(line, shortened, 1, designBox(line));
        if (!shown.fits) faults.push_back("line: " + shortened);
        if (gloss.size() > LongestWordsScreen::kLineLength &&
            shortened.find(LongestWordsScreen::kEllipsis) == std::string::npos)
            faults.push_back("cut without an ellipsis: " + shortened);
        if (!PlayerStatistics::EncodeWord(word)) continue;
        if (!layouts.Of(heading, LongestWordsScreen::Heading(word), 1, designBox(heading)).fits)
            faults.push_back("heading: " + LongestWordsScreen::Heading(word));
        if (faults.size() > 40) break;
    }
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << all;
}

TEST(MeaningsShownTest, ALineEndsAtAWordWithAnEllipsisOnlyWhenTheMeaningIsLonger) {
    struct Case {
        std::string text;
        size_t length;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"a short one", 20, "a short one"},
        {"exactly twenty chars", 20, "exactly twenty chars"},
        {"a quality of spirit that enables you", 20, "a quality of..."},
        {"one, two; three four", 14, "one, two..."},
        {"unbreakablelongword here", 12, "unbreakab..."},
    };
    for (const Case& c : cases) EXPECT_EQ(LongestWordsScreen::Shortened(c.text, c.length), c.shown) << c.text;
}

// The smallest window: every line of the Longest words is read there, and a tap on an entry
// opens its whole meaning, read there too.
TEST(MeaningsShownTest, AtTheSmallestWindowTheLongestWordsAreReadAndATapShowsTheWholeMeaning) {
    Play play({{{3}, {1}, 20}}, 1, 0, u"S");
    LoadMeanings(play);
    const std::vector<std::string> words = WordsWithTheLongestGlosses(PlayerStatistics::kLongestWordsKept);
    PlayerStatistics::RecordWin(words, 50);
    play.world.SetScreenSize(400, 700);
    OpenLongestWords(play);
    LongestWordsScreen* screen = play.Find<LongestWordsScreen>();
    ASSERT_EQ(screen->Words().size(), words.size());

    Layouts layouts;
    for (size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(screen->Words()[i]);
        for (const engine::TextLabel* label : {screen->wordTexts[i].Get(), screen->meaningTexts[i].Get()}) {
            const Placed p = layouts.OnScreen(*label);
            EXPECT_GE(p.size, kReadPixels) << label->text;
            EXPECT_TRUE(p.fits) << label->text;
        }
    }
    const std::string& longest = screen->Words()[0];
    const std::string gloss = Meanings::Lookup(longest)->gloss;
    ASSERT_GT(gloss.size(), LongestWordsScreen::kLineLength);
    EXPECT_NE(screen->meaningTexts[0]->text, gloss) << "too long for its line";

    play.runner.Tap(Play::ScreenPos(screen->entryButtons[0]->object()));
    MeaningCard& card = *screen->meaningCard;
    ASSERT_TRUE(card.IsOpen());
    EXPECT_EQ(card.ShownWord(), longest);
    EXPECT_EQ(card.meaningLabel->text, gloss) << "the whole of it";
    const Placed p = layouts.OnScreen(*card.meaningLabel);
    EXPECT_GE(p.size, kReadPixels);
    EXPECT_TRUE(p.fits);
    play.world.input().FeedKey(engine::Key::Escape);
    play.runner.Step();
    EXPECT_FALSE(card.IsOpen());
    EXPECT_NE(play.Find<LongestWordsScreen>(), nullptr) << "Escape closed the card only";
}

// The finish screen's card shows a word's meaning whole, not cut off mid-sentence.
TEST(MeaningsShownTest, TheFinishCardShowsALongMeaningWhole) {
    Play play({{{3}, {1}, 20}}, 0, 0, u"");
    LoadMeanings(play);
    const std::vector<std::string> words = WordsWithTheLongestGlosses(3);
    play.runner.Step();
    auto* finish = GameDesignData::Get().finishCanvasPrefab.InstantiateAs<FinishCanvas>(nullptr);
    finish->Initialize(words);
    play.runner.RunSeconds(2.0f);
    Layouts layouts;
    for (size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(words[i]);
        play.runner.Tap(Play::ScreenPos(*finish->wordsDiscoveredParent->Child(i)));
        MeaningCard& card = *finish->meaningCard;
        ASSERT_TRUE(card.IsOpen());
        const std::string& shown = card.meaningLabel->text;
        EXPECT_GT(shown.size(), 150u);
        EXPECT_NE(shown.substr(shown.size() - 3), "...") << shown;
        EXPECT_TRUE(layouts.OnScreen(*card.meaningLabel).fits) << shown;
        card.Close();
    }
}
