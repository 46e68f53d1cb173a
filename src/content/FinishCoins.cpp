#include "content/FinishCoins.h"

#include <string>

#include "ui/PlusSign.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "flow/CurrentLevel.h"
#include "flow/GameManager.h"
#include "ui/UI_CurrencyDisplayer.h"

namespace {

// The win saved the level's points on top of what the player held at its start (less what
// was spent in it), which the level's currency counter keeps; the level is hidden by now.
int32_t EarnedThisLevel(int32_t balance) {
    GameManager* manager = GameManager::Instance().Get();
    if (!manager) return 0;
    if (::CurrentLevel* level = manager->CurrentLevel())
        if (auto* counter = level->object().FindInDescendants<UI_CurrencyDisplayer>(true))
            return balance - counter->currencyAtLevelStart;
    const GameElements* elements = manager->AllGameElements();
    const int32_t perWord = manager->designData ? manager->designData->scorePerWord : 0;
    return elements ? elements->CollectedWordsCount() * perWord : 0;
}

}  // namespace

void FinishCoins::OnStart() {
    const auto balance = static_cast<int32_t>(GameData::TotalPlayerCurrency());
    if (auto* label = earnedLabel.Get()) label->text = PlusSign(EarnedThisLevel(balance)).append(" coins");
    if (auto* label = balanceLabel.Get()) label->text = "You have " + std::to_string(balance);
}
