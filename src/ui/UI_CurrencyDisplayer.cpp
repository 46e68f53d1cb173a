#include "ui/UI_CurrencyDisplayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "ui/PlusSign.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/TextLabel.h"

void UI_CurrencyDisplayer::OnStart() {
    currencyAtLevelStart = GameData::TotalPlayerCurrency();
    _currentCurrencyDisplayed = static_cast<float>(currencyAtLevelStart);
    _pendingCurrencyDisplayed = 0;
    Show();
}

// What the level's win will pay on top of what the player holds now.
int32_t UI_CurrencyDisplayer::PendingCurrency() const {
    int32_t collected = 0;
    if (auto manager = GameManager::Instance())
        if (const GameElements* elements = manager->AllGameElements()) collected = elements->CollectedWordsCount();
    const int64_t perWord = designData ? designData->scorePerWord : 0;
    // Held at the 32-bit maximum, as the win will save it.
    return GameData::SaturatingAdd(0, perWord * collected);
}

void UI_CurrencyDisplayer::OnUpdate() {
    const int32_t pending = PendingCurrency();
    const auto target = static_cast<float>(GameData::SaturatingAdd(currencyAtLevelStart, pending));
    const float t = engine::Clamp01(engine::Time().deltaTime * riseLerpSpeed);
    _currentCurrencyDisplayed = engine::Lerp(_currentCurrencyDisplayed, target, t);
    _pendingCurrencyDisplayed = engine::Lerp(_pendingCurrencyDisplayed, static_cast<float>(pending), t);
    Show();
}

namespace {
// nearbyint rounds a half to the even neighbour under the default rounding mode. A float
// cannot hold the 32-bit maximum exactly, so the figure is held to the range it shows.
long long RoundedToInt(float value) {
    return static_cast<long long>(std::clamp<double>(std::nearbyint(value), std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}
std::string Rounded(float value) { return std::to_string(RoundedToInt(value)); }
}  // namespace

void UI_CurrencyDisplayer::Show() {
    engine::TextLabel* pending = pendingTextMesh.Get();
    if (auto* label = valueTextMesh.Get())
        label->text = Rounded(pending ? _currentCurrencyDisplayed - _pendingCurrencyDisplayed : _currentCurrencyDisplayed);
    if (!pending) return;
    const bool any = std::nearbyint(_pendingCurrencyDisplayed) > 0;
    pending->text = PlusSign(RoundedToInt(_pendingCurrencyDisplayed));
    if (pending->object().ActiveSelf() != any) pending->object().SetActive(any);
}
