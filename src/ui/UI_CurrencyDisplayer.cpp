#include "ui/UI_CurrencyDisplayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "flow/GameManager.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"

void UI_CurrencyDisplayer::OnStart() {
    currencyAtLevelStart = GameData::TotalPlayerCurrency();
    _currentCurrencyDisplayed = static_cast<float>(currencyAtLevelStart);
    Show();
}

// What the level's win will pay on top of what the player holds now.
int32_t UI_CurrencyDisplayer::TargetCurrency() const {
    int32_t collected = 0;
    if (auto manager = GameManager::Instance())
        if (const GameElements* elements = manager->AllGameElements()) collected = elements->CollectedWordsCount();
    const int64_t perWord = designData ? designData->scorePerWord : 0;
    // As the win will save it: held at the 32-bit maximum.
    return GameData::SaturatingAdd(currencyAtLevelStart, perWord * collected);
}

void UI_CurrencyDisplayer::OnUpdate() {
    const auto target = static_cast<float>(TargetCurrency());
    const float t = engine::Clamp01(engine::Time().deltaTime * riseLerpSpeed);
    _currentCurrencyDisplayed = engine::Lerp(_currentCurrencyDisplayed, target, t);
    Show();
}

void UI_CurrencyDisplayer::Show() {
    // nearbyint rounds a half to the even neighbour under the default rounding mode. A float
    // cannot hold the 32-bit maximum exactly, so the figure is held to the range it shows.
    const double shown = std::clamp<double>(std::nearbyint(_currentCurrencyDisplayed),
                                            std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (auto* label = valueTextMesh.Get()) label->text = std::to_string(static_cast<long long>(shown));
}
