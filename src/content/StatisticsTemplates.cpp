/*
 * Builds the statistics screen and the longest-words screen that its button opens. A table ties
 * each caption to the StatisticsScreen field for its value label, so one loop both lays out the
 * lines and hands over the labels. The longest-words builder instead appends buttons and labels to
 * lists on its own component, in entry order. Labels start as "0" or empty: no saved statistic is
 * read here.
 */
#include "content/StatisticsTemplates.h"

#include <string>
#include <vector>

#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/MeaningCardTemplate.h"
#include "content/MenuPanelKit.h"
#include "data/PlayerStatistics.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/LongestWordsScreen.h"
#include "ui/StatisticsScreen.h"

namespace content {
namespace {

using engine::Object;
using engine::TextAnchor;
using engine::Vec2;

constexpr Vec2 kCardSize{940, 1720};
constexpr float kLineWidth = 800;
constexpr float kLineHeight = 124;
// Eight lines run from 520 down to 520 - 7 * 124 = -348, and the last one ends at -404. The button
// below starts at -470, so a ninth line would run into it.
constexpr float kFirstLine = 520;  // from the card's centre
constexpr float kNameSize = 50;
constexpr float kValueSize = 62;

struct Line {
    const char* name;
    // A pointer to a member: it names the field to fill without needing a screen yet.
    engine::Ref<engine::TextLabel> StatisticsScreen::*value;
};
const std::vector<Line>& Lines() {
    static const std::vector<Line> lines = {
        {"Levels won", &StatisticsScreen::levelsWonText},
        {"Levels lost", &StatisticsScreen::levelsLostText},
        {"Win streak", &StatisticsScreen::winStreakText},
        {"Best streak", &StatisticsScreen::bestStreakText},
        {"Words collected", &StatisticsScreen::wordsCollectedText},
        {"Longest word", &StatisticsScreen::longestWordText},
        {"Best level score", &StatisticsScreen::bestLevelScoreText},
        {"Coins earned", &StatisticsScreen::coinsEarnedText},
    };
    return lines;
}

// A name at the left and its value at the right; every other line on a light band.
engine::TextLabel* StatisticLine(Object* card, const Line& line, size_t index) {
    const float y = kFirstLine - static_cast<float>(index) * kLineHeight;
    Object* row = kit::Node(std::string("Line_") + line.name, card, {0, y}, {kLineWidth + 40, kLineHeight - 12});
    if (index % 2 == 0) kit::Picture(row, look::kArtPanel, look::kPanelInset, true);
    // The name gets 520 of the 800 units and the value 280. Their centres, -140 and 260, make the
    // two boxes meet at 120 without overlapping.
    const float nameWidth = kLineWidth * 0.65f;
    const float valueWidth = kLineWidth - nameWidth;
    kit::Label(kit::Node("Name", row, {-kLineWidth / 2 + nameWidth / 2, 0}, {nameWidth, kLineHeight - 30}), line.name,
               kNameSize, look::kTextOnPanelDim, TextAnchor::MiddleLeft);
    return kit::Label(kit::Node("Value", row, {kLineWidth / 2 - valueWidth / 2, 2}, {valueWidth, kLineHeight - 30}),
                      "0", kValueSize, look::kTextDark, TextAnchor::MiddleRight);
}

// The longest words, each with its meaning, over the statistics. Each line is read on the
// smallest window (about 12 pixels there); a meaning longer than its line ends with an
// ellipsis, and a tap on the entry (or Enter on it) shows the whole on the meaning card.
constexpr float kFirstWord = 560;
constexpr float kWordStep = 118;
constexpr float kHeadingSize = 44;
constexpr float kMeaningSize = 36;
constexpr float kSmallestReadSize = 34;

// Each call appends one button, one word label and one meaning label, so position i in all three
// lists is the same entry. Call it in rising order of i, once per entry, or a tap would ask for a
// different entry's meaning.
Object* LongestWordEntry(Object* card, LongestWordsScreen* screen, size_t i) {
    const float y = kFirstWord - static_cast<float>(i) * kWordStep;
    Object* entry = kit::Node("Word_" + std::to_string(i), card, {0, y}, {kLineWidth + 40, kWordStep - 6});
    // Odd entries get a fully transparent picture rather than none, so they too have an image
    // marked as a raycast target for taps.
    const engine::Color band = i % 2 == 0 ? look::kPanelInset : look::kPanelInset.WithAlpha(0);
    kit::Picture(entry, look::kArtPanel, band, true)->raycastTarget = true;
    auto* button = entry->AddComponent<engine::Button>();
    // The Ref is tested at the click, so a press after the screen is gone does nothing.
    button->onClick = [screen = engine::Ref<LongestWordsScreen>(screen), i] {
        if (screen) screen->ShowMeaningOf(i);
    };
    screen->entryButtons.emplace_back(button);
    // A long word with its base form shrinks to its line rather than spill.
    auto* word = kit::Label(kit::Node("Word", entry, {0, 25}, {kLineWidth, 52}), "", kHeadingSize, look::kTextDark,
                            TextAnchor::MiddleLeft);
    word->wrap = false;
    word->bestFit = true;
    word->minFontSize = kSmallestReadSize;
    screen->wordTexts.emplace_back(word);
    auto* meaning = kit::Label(kit::Node("Meaning", entry, {0, -27}, {kLineWidth, 48}), "", kMeaningSize,
                               look::kTextOnPanelDim, TextAnchor::MiddleLeft);
    meaning->wrap = false;
    // Shrinks from 36 to 34 at most, the floor shared with the word above.
    meaning->bestFit = true;
    meaning->minFontSize = kSmallestReadSize;
    screen->meaningTexts.emplace_back(meaning);
    return entry;
}

// The component is added before the card's entries because they register themselves in its lists.
// The message for an empty list and the meaning card are stored on it as well.
Object* BuildLongestWordsScreen(Object* parent) {
    Object* root = menupanel::Root("LongestWordsScreen", parent);
    auto* screen = root->AddComponent<LongestWordsScreen>();
    Object* card = menupanel::Card(root, kCardSize, "Longest words");
    for (size_t i = 0; i < PlayerStatistics::kLongestWordsKept; ++i) LongestWordEntry(card, screen, i);
    screen->emptyText = kit::Label(kit::Node("NoWordsYet", card, {0, 0}, {kLineWidth, 120}), "", kNameSize,
                                   look::kTextOnPanelDim);
    screen->meaningCard = MakeMeaningCard(root);
    return root;
}

Object* BuildStatisticsScreen(Object* parent) {
    Object* root = menupanel::Root("StatisticsScreen", parent);
    auto* screen = root->AddComponent<StatisticsScreen>();
    Object* card = menupanel::Card(root, kCardSize, "Statistics");
    // Fills the field named by the table entry; a new statistic needs a row in Lines() and a label
    // field on StatisticsScreen.
    for (size_t i = 0; i < Lines().size(); ++i) screen->*(Lines()[i].value) = StatisticLine(card, Lines()[i], i);
    // Each press builds a new longest-words screen with no parent, separate from this screen's own
    // tree.
    Object* words = kit::MakeButton("LongestWordsButton", card, {0, -525}, {560, 110}, look::kArtSecondaryButton,
                                    look::kPanelInset, "Longest words", kNameSize, [] { BuildLongestWordsScreen(nullptr); });
    if (auto* caption = words->FindInDescendants<engine::TextLabel>()) caption->color = look::kTextDark;
    return root;
}

}  // namespace

engine::Template MakeStatisticsScreenTemplate() { return {"StatisticsScreen", &BuildStatisticsScreen}; }

}  // namespace content
