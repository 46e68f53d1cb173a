/*
 * Sums up the running level in a few numbers and one hash. OfLiveLevel writes the state, the rows,
 * the deck with the hand, and the coins into one text in a fixed order and hashes it, so a change
 * to that wording or order changes the hash. Describe puts the outcome into one line for a reader.
 */
#include "record/EndState.h"

#include <algorithm>
#include <cstdio>

#include "cards/LetterText.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "engine/Hash.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"

namespace {
// Cards under the top come first, in their stored order, then a bar and the top card: A and B
// under C give "AB|C", and without a top card just "AB".
std::string Letters(const PlayerCardEmptySlot& slot) {
    std::string s;
    for (const auto& card : slot.AdditionalCards())
        if (card) s += LetterText::ToUtf8(card->Letter());
    if (PlayerCard* top = slot.CurrentCard()) s.append("|").append(LetterText::ToUtf8(top->Letter()));
    return s;
}
}  // namespace

EndState EndState::OfLiveLevel() {
    EndState e;
    GameManager* manager = GameManager::Instance().Get();
    const GameElements* level = manager ? manager->AllGameElements() : nullptr;
    if (!level) return e;
    if (manager->state == GameManager::GameState::Finished) e.result = Result::Won;
    std::string rules = "state " + std::to_string(static_cast<int>(manager->state)) + "\n";
    for (const auto& row : level->incompleteWords) {
        if (!row) continue;
        rules.append("row ").append(row->CurrentWordAsString()).append(row->IsLockedForCollecting() ? " locked" : "");
        rules.append(":");
        for (const std::string& word : row->CollectedWords()) rules.append(" ").append(word);
        rules += "\n";
    }
    if (const PlayerCardPack* pack = level->playerCardPack.Get()) {
        // A count below zero shows as none left here, while the hashed text takes the deck's count
        // unclamped, so there -1 and 0 stay apart.
        e.cardsLeft = std::max(0, pack->RemainingCardsAmount());
        rules.append("deck ").append(std::to_string(pack->RemainingCardsInDeck()));
        rules.append(" jokers ").append(std::to_string(pack->JokersBoughtAmount()));
        if (const PlayerCardEmptySlot* hand = pack->EmptySlot()) rules.append(" hand ").append(Letters(*hand));
        rules += "\n";
    }
    rules += "coins " + std::to_string(GameData::TotalPlayerCurrency()) + "\n";
    e.words = level->CollectedWordsCount();
    // Widened before the multiplication, so a large product does not overflow int; without design
    // data the score is 0.
    e.score = static_cast<int64_t>(e.words) * (manager->designData ? manager->designData->scorePerWord : 0);
    e.hash = engine::Fnv1a::Of(rules);
    return e;
}

const char* EndState::Name(Result result) {
    switch (result) {
        case Result::Won: return "won";
        case Result::Lost: return "lost";
        case Result::Restarted: return "restarted";
        case Result::Unfinished: return "unfinished";
    }
    return "unfinished";
}

std::string EndState::Describe() const {
    // Sixteen hex digits and the closing zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(Name(result)) + ", " + std::to_string(words) + (words == 1 ? " word" : " words") + ", score " +
           std::to_string(score) + ", " + std::to_string(cardsLeft) + (cardsLeft == 1 ? " card left" : " cards left") +
           ", state " + hex;
}
