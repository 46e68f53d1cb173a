#include "content/TargetIntroText.h"

#include <algorithm>
#include <string>

#include "cards/PlayerCardPack.h"
#include "flow/GameManager.h"

void TargetIntroText::OnStart() { Fill(); }

// The deck may deal its first card after this starts: the number follows the deck's own.
void TargetIntroText::OnUpdate() { Fill(); }

void TargetIntroText::Fill() {
    auto manager = GameManager::Instance();
    if (!manager) return;
    const int words = manager->TotalWordsRequiredAmount();
    if (auto* label = targetLabel.Get()) label->text = "Find " + std::to_string(words) + (words == 1 ? " word" : " words");
    const GameElements* level = manager->AllGameElements();
    const PlayerCardPack* pack = level ? level->playerCardPack.Get() : nullptr;
    if (auto* label = cardsLabel.Get(); label && pack) {
        // The number on the deck: the card already in the hand is in sight beside it.
        const int inDeck = std::max(0, pack->RemainingCardsInDeck());
        label->text = std::to_string(inDeck) + (inDeck == 1 ? " card in the deck" : " cards in the deck");
    }
}
