#include "content/StatisticsTemplates.h"

#include <string>
#include <vector>

#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/MenuPanelKit.h"
#include "data/PlayerStatistics.h"
#include "engine/Object.h"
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
constexpr float kFirstLine = 520;  // from the card's centre
constexpr float kNameSize = 50;
constexpr float kValueSize = 62;

struct Line {
    const char* name;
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
    const float nameWidth = kLineWidth * 0.65f;
    const float valueWidth = kLineWidth - nameWidth;
    kit::Label(kit::Node("Name", row, {-kLineWidth / 2 + nameWidth / 2, 0}, {nameWidth, kLineHeight - 30}), line.name,
               kNameSize, look::kTextOnPanelDim, TextAnchor::MiddleLeft);
    return kit::Label(kit::Node("Value", row, {kLineWidth / 2 - valueWidth / 2, 2}, {valueWidth, kLineHeight - 30}),
                      "0", kValueSize, look::kTextDark, TextAnchor::MiddleRight);
}

// The longest words, each with its meaning, over the statistics.
constexpr float kFirstWord = 560;
constexpr float kWordStep = 118;

Object* BuildLongestWordsScreen(Object* parent) {
    Object* root = menupanel::Root("LongestWordsScreen", parent);
    auto* screen = root->AddComponent<LongestWordsScreen>();
    Object* card = menupanel::Card(root, kCardSize, "Longest words");
    for (size_t i = 0; i < PlayerStatistics::kLongestWordsKept; ++i) {
        const float y = kFirstWord - static_cast<float>(i) * kWordStep;
        Object* entry = kit::Node("Word_" + std::to_string(i), card, {0, y}, {kLineWidth + 40, kWordStep - 6});
        // A long word with its base form, or a long gloss, shrinks to its line rather than spill.
        auto* word = kit::Label(kit::Node("Word", entry, {0, 26}, {kLineWidth, 52}), "", 44, look::kTextDark,
                                TextAnchor::MiddleLeft);
        word->wrap = false;
        word->bestFit = true;
        word->minFontSize = 30;
        screen->wordTexts.emplace_back(word);
        auto* meaning = kit::Label(kit::Node("Meaning", entry, {0, -28}, {kLineWidth, 60}), "", 28,
                                   look::kTextOnPanelDim, TextAnchor::MiddleLeft);
        meaning->wrap = true;
        meaning->bestFit = true;
        meaning->minFontSize = 22;
        screen->meaningTexts.emplace_back(meaning);
    }
    screen->emptyText = kit::Label(kit::Node("NoWordsYet", card, {0, 0}, {kLineWidth, 120}), "", kNameSize,
                                   look::kTextOnPanelDim);
    return root;
}

Object* BuildStatisticsScreen(Object* parent) {
    Object* root = menupanel::Root("StatisticsScreen", parent);
    auto* screen = root->AddComponent<StatisticsScreen>();
    Object* card = menupanel::Card(root, kCardSize, "Statistics");
    for (size_t i = 0; i < Lines().size(); ++i) screen->*(Lines()[i].value) = StatisticLine(card, Lines()[i], i);
    Object* words = kit::MakeButton("LongestWordsButton", card, {0, -525}, {560, 110}, look::kArtSecondaryButton,
                                    look::kPanelInset, "Longest words", kNameSize, [] { BuildLongestWordsScreen(nullptr); });
    if (auto* caption = words->FindInDescendants<engine::TextLabel>()) caption->color = look::kTextDark;
    return root;
}

}  // namespace

engine::Template MakeStatisticsScreenTemplate() { return {"StatisticsScreen", &BuildStatisticsScreen}; }

}  // namespace content
