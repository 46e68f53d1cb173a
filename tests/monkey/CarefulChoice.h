#pragma once
// The careful player's choice of where the hand card goes, for the long runs that must
// win levels now and then: the first row where the letter keeps a word alive, else the
// first row that takes a card at all.
#include <cctype>
#include <string>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "flow/GameElements.h"
#include "wordrow/IncompleteWord.h"
#include "words/GameDictionary.h"

namespace monkey {

inline PlayerCardEmptySlot* NextFreeSlot(const IncompleteWord& row) {
    for (const auto& slot : row.EmptyCardSlots())
        if (slot && !slot->HasCard()) return slot.Get();
    return nullptr;
}

inline bool Playable(const IncompleteWord& row) {
    return !row.IsLockedForCollecting() && !row.HasReachedTarget() && NextFreeSlot(row);
}

// Whether the letter continues the row towards a word of its length (or completes one).
inline bool KeepsAlive(const IncompleteWord& row, char16_t letter) {
    const GameDictionary* d = GameDictionary::Instance().Get();
    if (!d) return false;
    if (letter == PlayerCard::kJoker) return true;
    const std::string word = row.CurrentWordAsString() + static_cast<char>(std::tolower(static_cast<int>(letter)));
    if (static_cast<int>(word.size()) == row.MaxLength()) return d->IsWordValid(word);
    return !d->GetRandomWordOfLengthOrEmpty(row.MaxLength(), row.MaxLength(), word).empty();
}

inline PlayerCard* HandCard(const GameElements& level) {
    const PlayerCardPack* pack = level.playerCardPack.Get();
    const PlayerCardEmptySlot* hand = pack ? pack->EmptySlot() : nullptr;
    return hand ? hand->CurrentCard() : nullptr;
}

// The row the hand card should go to, or none when there is no hand card or no row takes it.
inline IncompleteWord* CarefulRow(const GameElements& level) {
    const PlayerCard* card = HandCard(level);
    if (!card) return nullptr;
    IncompleteWord* fallback = nullptr;
    for (const auto& ref : level.incompleteWords) {
        IncompleteWord* row = ref.Get();
        if (!row || !Playable(*row)) continue;
        if (KeepsAlive(*row, card->Letter())) return row;
        if (!fallback) fallback = row;
    }
    return fallback;
}

// Whether putting the hand card on the row completes the level's last word.
inline bool WinsTheLevel(const GameElements& level, const IncompleteWord& row) {
    const PlayerCard* card = HandCard(level);
    return card && static_cast<int>(row.CurrentWordAsString().size()) == row.MaxLength() - 1 &&
           KeepsAlive(row, card->Letter()) && level.CollectedWordsCount() + 1 >= level.TargetWordsCount();
}

}  // namespace monkey
