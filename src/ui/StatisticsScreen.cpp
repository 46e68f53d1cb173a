/*
 * Copies each saved figure to its label once, on start. Nothing polls, so a figure that changes
 * while the screen is up appears only after another ShowStatistics call. Unbound labels are
 * skipped.
 */
#include "ui/StatisticsScreen.h"

#include <cctype>

#include "data/PlayerStatistics.h"

namespace {

void Show(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
    if (auto* l = label.Get()) l->text = text;
}
// Numbers go through the text overload, so both kinds share its null check.
void Show(const engine::Ref<engine::TextLabel>& label, int32_t value) { Show(label, std::to_string(value)); }

std::string UpperCase(std::string word) {
    // toupper needs a value in the unsigned char range, so a negative char is converted first.
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

}  // namespace

void StatisticsScreen::OnStart() { ShowStatistics(); }

void StatisticsScreen::ShowStatistics() {
    Show(levelsWonText, PlayerStatistics::LevelsWon());
    Show(levelsLostText, PlayerStatistics::LevelsLost());
    Show(winStreakText, PlayerStatistics::WinStreak());
    Show(bestStreakText, PlayerStatistics::BestStreak());
    Show(wordsCollectedText, PlayerStatistics::WordsCollected());
    const std::string longest = PlayerStatistics::LongestWord();
    // Words show in capitals, as on the cards and the finish screen.
    Show(longestWordText, longest.empty() ? std::string(kNoWordYet) : UpperCase(longest));
    Show(bestLevelScoreText, PlayerStatistics::BestLevelScore());
    Show(coinsEarnedText, PlayerStatistics::CoinsEarned());
}
