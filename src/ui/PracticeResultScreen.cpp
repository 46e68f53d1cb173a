#include "ui/PracticeResultScreen.h"

#include <string>

#include "engine/Engine.h"

void PracticeResultScreen::OnStart() {
    if (!_shown && LevelPractice::LastResult()) Show(*LevelPractice::LastResult());
}

std::string PracticeResultScreen::CardsLeft(int cards) {
    return std::to_string(cards) + (cards == 1 ? " card left" : " cards left");
}

void PracticeResultScreen::Show(const LevelPractice::Result& r) {
    _shown = true;
    _level = r.level;
    if (auto* t = titleText.Get()) t->text = "Practice: Level " + std::to_string(r.level);
    if (auto* t = outcomeText.Get()) t->text = r.won ? "Won!" : "Lost";
    if (auto* t = detailText.Get()) t->text = r.won ? CardsLeft(r.cardsLeft) : "Out of cards";
    const std::optional<int> best = LevelPractice::BestCardsLeft(r.level);
    if (auto* t = bestText.Get())
        t->text = r.newBest ? std::string(kNewBest) : best ? "Best: " + CardsLeft(*best) : "Not won in practice yet";
    for (size_t i = 0; i < stars.size(); ++i)
        if (auto* star = stars[i].Get()) star->color = static_cast<int>(i) < r.stars ? starEarned : starMissing;
}

void PracticeResultScreen::AgainPressed() {
    LevelPractice::PlayNext(_level);
    engine::World().LoadScene("Level");
}

void PracticeResultScreen::MenuPressed() { engine::World().LoadScene("MainMenu"); }
