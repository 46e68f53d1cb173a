/*
 * Copies the live level's objects into a plain TableView of the kind PatientRule weighs. Letters
 * are lowered on the way, each row is judged for whether a card can go on it now, and a missing
 * level, pack or row leaves default values.
 */
#include "record/LiveTableView.h"

#include <algorithm>
#include <cctype>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "engine/Object.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "wordrow/IncompleteWord.h"

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool HasFreeSlot(const IncompleteWord& row) {
    for (const auto& slot : row.EmptyCardSlots())
        if (slot && !slot->HasCard()) return true;
    return false;
}

RowView ViewOf(const IncompleteWord& row, bool cardsToCome) {
    RowView r;
    r.letters = Lower(row.CurrentWordAsString());
    r.firstLetter = r.letters.substr(0, 1);
    r.length = row.MaxLength();
    r.done = row.HasReachedTarget();
    r.collecting = row.IsLockedForCollecting();
    // Collecting beyond the target counts as none left: 4 of 3 gives 0, not -1.
    r.wordsLeft = std::max(0, row.TargetWordCount() - row.CollectedWordsCount());
    r.tappable = !r.done && !r.collecting && cardsToCome && HasFreeSlot(row);
    return r;
}

bool Shown(const engine::Object* o) { return o && o->ActiveInHierarchy(); }
}  // namespace

TableView LiveTableView() {
    TableView v;
    const GameElements* level = GameManager::LiveElements();
    if (!level) return v;
    PlayerCardPack* pack = level->playerCardPack.Get();
    // A remaining amount of 0 still leaves rows tappable; a negative one, or no pack, makes none
    // so.
    const bool cardsToCome = pack && pack->RemainingCardsAmount() >= 0;
    // A null row still takes its place, so an index in v.rows is the same row's index in the
    // level.
    for (const auto& row : level->incompleteWords) v.rows.push_back(row.Get() ? ViewOf(*row.Get(), cardsToCome) : RowView{});
    const PlayerCardEmptySlot* hand = pack ? pack->EmptySlot() : nullptr;
    if (const PlayerCard* card = hand ? hand->CurrentCard() : nullptr)
        v.handLetter = static_cast<char>(std::tolower(static_cast<int>(card->Letter())));
    v.deckCount = pack ? pack->RemainingCardsInDeck() : 0;
    v.jokerOffered = pack && Shown(pack->jokerBuyButton.Get());
    v.undoOffered = pack && Shown(pack->undoButton.Get());
    return v;
}
