/*
 * Audits where a level's cards are. Observe must run after each frame, since it gathers what a
 * later look at the scene cannot show: bought cards, blackouts already gone and how long play has
 * gone on without a card. Check then walks the hand, the rows and the dragged card, entering the
 * cards it finds in one Located; strays and totals are judged from that tally, so they come after
 * the walk. Faults are gathered as text and the check goes on past them, unless the level has no
 * deck at all.
 */
#include "record/CardLedger.h"

#include <algorithm>

#include "cards/DraggableCard.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/TextLabel.h"
#include "wordrow/IncompleteWord.h"
#include "wordrow/IncompleteWordCounter.h"

namespace {
using State = GameManager::GameState;

// The generation is part of the key, so an object that takes over a destroyed one's handle index
// still gets a different key.
uint64_t KeyOf(const engine::Tracked& t) { return engine::HandleTable::Key(t.HandleIndex(), t.HandleGeneration()); }

std::string RowName(size_t index) { return "row " + std::to_string(index); }

std::vector<PlayerCard*> AllCards(engine::Engine& world) {
    std::vector<PlayerCard*> out;
    for (engine::Object* root : world.Roots())
        for (PlayerCard* card : root->FindAllInDescendants<PlayerCard>(true)) out.push_back(card);
    return out;
}
}  // namespace

void CardLedger::StartLevel(GameManager* manager) {
    _manager = manager;
    _managerKey = manager ? KeyOf(*manager) : 0;
    // Taken from the new manager, so a loss in the level before is not read as a purchase in this
    // one.
    _lastState = manager ? static_cast<int>(manager->state) : 0;
    _extraCards = 0;
    _framesInLevel = 0;
    _framesRunOutInPlay = 0;
    _lastCardSeenAt = _world.clock().time;
    // The old level's blackouts go into the running sum before the set is emptied; the other way
    // round they would be lost.
    _blackoutsBefore += Blackouts();
    _blackoutsSeen.clear();
    // A value meant to match no tree version, so the next look searches for blackouts even in an
    // unchanged tree.
    _treeSeen = ~uint64_t(0);
    if (manager) ++_levelsSeen;
}

void CardLedger::Observe() {
    GameManager* manager = GameManager::Instance().Get();
    // A new manager can be built at the address of the old one, so the pointer alone does not
    // prove that the level is the same; the key settles it.
    if (manager != _manager || (manager && KeyOf(*manager) != _managerKey)) StartLevel(manager);
    if (!manager) return;
    ++_framesInLevel;
    const auto state = manager->state;
    // Only a purchase on the game-over screen takes a lost level back to play (and, in the
    // same frame, on to a win when the target was reached meanwhile).
    if (_lastState == static_cast<int>(State::Over) && (state == State::Playing || state == State::Finished) &&
        manager->designData)
        _extraCards += manager->designData->gameOverCardsBuyAmount;
    // Stored only after the test above, which needs the state of the frame before.
    _lastState = static_cast<int>(state);
    const PlayerCardPack* pack = manager->AllGameElements() ? manager->AllGameElements()->playerCardPack.Get() : nullptr;
    const bool runOutInPlay = state == State::Playing && pack && pack->RemainingCardsAmount() < 0;
    _framesRunOutInPlay = runOutInPlay ? _framesRunOutInPlay + 1 : 0;
    // The time is renewed in each frame that is not in play or still has a card, so the gap
    // measured in CheckTotals grows only in play with nothing left.
    if (state != State::Playing || !pack || pack->AnyCardLeftToPlay()) _lastCardSeenAt = _world.clock().time;
    // A blackout is a new object: while the tree stands as it was, there is none to see.
    if (_world.TreeVersion() == _treeSeen) return;
    _treeSeen = _world.TreeVersion();
    // The set keeps keys, not objects, so a blackout seen in many frames counts once and still
    // counts after it is destroyed.
    for (engine::Object* blackout : _world.FindAllWithTag("BlackedOutCard")) _blackoutsSeen.insert(KeyOf(*blackout));
}

// Enters a card in the tally's set. A second entry is reported with the later place only, but the
// caller still adds it to its count, so the totals may be off as well.
void CardLedger::Place(const PlayerCard* card, const std::string& where, Located& at,
                       std::vector<std::string>& faults) {
    if (!at.cards.insert(card).second) faults.push_back("a card is in two places, one of them " + where);
}

// Counts the top card and those under it as the hand. Without a hand slot nothing is counted, so
// CheckTotals can report a shortage too.
void CardLedger::CheckHand(const PlayerCardPack& pack, Located& at, std::vector<std::string>& faults) const {
    const PlayerCardEmptySlot* hand = pack.EmptySlot();
    if (!hand) {
        faults.push_back("the deck has no hand slot");
        return;
    }
    if (PlayerCard* top = hand->CurrentCard()) {
        Place(top, "the hand", at, faults);
        ++at.hand;
        if (top->object().Parent() != &hand->object()) faults.push_back("the hand card does not lie on the hand slot");
        auto* drag = top->GetComponent<DraggableCard>();
        if (!drag || !drag->enabled()) faults.push_back("the hand card cannot be dragged");
    } else if (hand->AdditionalCardsCount() > 0) {
        faults.push_back("the hand slot is empty with cards stacked under it");
    }
    for (const auto& ref : hand->AdditionalCards()) {
        PlayerCard* card = ref.Get();
        if (!card) {
            faults.push_back("a card stacked under the hand was destroyed");
            continue;
        }
        Place(card, "under the hand", at, faults);
        ++at.hand;
        if (card->object().Parent() != &hand->object()) faults.push_back("a stacked card does not lie on the hand slot");
        if (auto* drag = card->GetComponent<DraggableCard>(); drag && drag->enabled())
            faults.push_back("a card stacked under the hand card can be dragged");
    }
}

// Walks the slots once to count the cards and find the first gap, then again for the open slots,
// as the gap is known only after the first walk. A row must fill from the left without holes.
void CardLedger::CheckRow(const IncompleteWord& row, size_t index, Located& at, std::vector<std::string>& faults) const {
    const std::string name = RowName(index);
    const auto& slots = row.EmptyCardSlots();
    int filled = 0;
    int firstEmpty = -1;
    for (size_t j = 0; j < slots.size(); ++j) {
        const PlayerCardEmptySlot* slot = slots[j].Get();
        const std::string where = name + " slot " + std::to_string(j);
        if (!slot) {
            faults.push_back(where + " is gone");
            continue;
        }
        if (slot->AdditionalCardsCount() > 0)
            faults.push_back(where + " holds " + std::to_string(1 + slot->AdditionalCardsCount()) + " cards");
        for (const auto& ref : slot->AdditionalCards())
            if (PlayerCard* under = ref.Get()) Place(under, where + " (stacked)", at, faults), ++at.onRows;
        PlayerCard* card = slot->CurrentCard();
        if (!card) {
            if (firstEmpty < 0) firstEmpty = static_cast<int>(j);
            continue;
        }
        if (firstEmpty >= 0) faults.push_back(where + " holds a card past the empty slot " + std::to_string(firstEmpty));
        if (card->object().Parent() != &slot->object()) faults.push_back(where + "'s card lies elsewhere");
        if (j == 0 && card->Letter() != row.FirstLetter()) faults.push_back(where + " lost the row's first letter");
        if (j > 0 && card->GetComponent<DraggableCard>()) faults.push_back(where + "'s card can still be dragged");
        Place(card, where, at, faults);
        ++filled;
    }
    if (filled == 0) faults.push_back(name + " has no first letter");
    // Just the first free slot may be open. In a full row firstEmpty is still -1, which matches no
    // index, so no slot may be open.
    for (size_t j = 0; j < slots.size(); ++j) {
        const PlayerCardEmptySlot* slot = slots[j].Get();
        if (slot && slot->IsOpenToReceiveCard() != (static_cast<int>(j) == firstEmpty))
            faults.push_back(name + " slot " + std::to_string(j) + (slot->IsOpenToReceiveCard() ? " is open" : " is closed") +
                             " with the first free slot at " + std::to_string(firstEmpty));
    }

    const auto& words = row.CollectedWords();
    for (const std::string& word : words) {
        if (static_cast<int>(word.size()) != row.MaxLength())
            faults.push_back(name + " collected \"" + word + "\" of a length it does not have");
        at.collected += row.MaxLength() - 1;  // the first letter is the row's own, not a dealt card
    }
    // A full row is a word waiting one second to be cleared: its cards are that word's.
    const bool full = filled == row.MaxLength();
    // The word enters the collected list before its cards leave the row, so a full row must be
    // locked with its own letters as the last word collected.
    if (full && !(row.IsLockedForCollecting() && !words.empty() && words.back() == row.CurrentWordAsString()))
        faults.push_back(name + " is full with \"" + row.CurrentWordAsString() + "\" and not being collected");
    // A full row adds nothing here, as its cards were counted with the collected words. With 3 of
    // 5 slots filled the row adds 2, since the first letter was not dealt; max keeps an empty row
    // at 0.
    if (!full) at.onRows += std::max(0, filled - 1);
}

// The label must read collected, slash, target, such as "2/3"; a missing counter or label is a
// fault as well.
void CardLedger::CheckCounter(const IncompleteWord& row, size_t index, std::vector<std::string>& faults) const {
    const std::string name = RowName(index);
    const IncompleteWordCounter* counter = row.WordCounter();
    const engine::TextLabel* label = counter ? counter->textMesh.Get() : nullptr;
    const std::string shown = std::to_string(row.CollectedWordsCount()) + "/" + std::to_string(row.TargetWordCount());
    if (!label || label->text != shown)
        faults.push_back(name + "'s counter shows \"" + (label ? label->text : "nothing") + "\" for " + shown);
}

// Searches the whole scene rather than the slots for a dragged card. One that a slot still holds
// as well is reported by Place as being in two places.
void CardLedger::CheckHeld(Located& at, std::vector<std::string>& faults) const {
    for (PlayerCard* card : AllCards(_world)) {
        auto* drag = card->GetComponent<DraggableCard>();
        if (!drag || !drag->IsDragging()) continue;
        Place(card, "the pointer", at, faults);
        ++at.held;
    }
    if (at.held > 1) faults.push_back(std::to_string(at.held) + " cards are being dragged at once");
}

// Relies on the hand, rows and pointer having been entered before. Blank cards are passed over.
void CardLedger::CheckStrays(const Located& at, std::vector<std::string>& faults) const {
    int strays = 0;
    for (PlayerCard* card : AllCards(_world))
        if (!at.cards.count(card) && card->Letter() != PlayerCard::kBlank) ++strays;
    if (strays) faults.push_back(std::to_string(strays) + " letter cards lie outside every slot and the pointer");
}

// Compares the cards given with those found: a deck of 20 with 5 extra and 1 joker gives 26,
// matched by 15 in the deck, 1 in hand, 6 on rows, 4 collected and none held or blacked out. Check
// has made sure that the deck and level data exist before they are dereferenced here.
void CardLedger::CheckTotals(const GameManager& manager, const Located& at, std::vector<std::string>& faults) const {
    const GameElements& level = *manager.AllGameElements();
    const PlayerCardPack& pack = *level.playerCardPack.Get();
    const int given = manager.CurrentLevelData()->cardPackSize + _extraCards + pack.JokersBoughtAmount();
    // A run-out deck counts -1, which would take one card from the sum.
    const int inDeck = std::max(0, pack.RemainingCardsInDeck());
    const int found = inDeck + at.hand + at.held + at.onRows + at.collected + Blackouts();
    if (found != given)
        faults.push_back("cards given " + std::to_string(given) + " (deck " +
                         std::to_string(manager.CurrentLevelData()->cardPackSize) + ", extra " +
                         std::to_string(_extraCards) + ", jokers " + std::to_string(pack.JokersBoughtAmount()) +
                         ") but found " + std::to_string(found) + " (deck " + std::to_string(inDeck) + ", hand " +
                         std::to_string(at.hand) + ", held " + std::to_string(at.held) + ", rows " +
                         std::to_string(at.onRows) + ", collected " + std::to_string(at.collected) +
                         ", blacked out " + std::to_string(Blackouts()) + ")");
    if (_options.settled && manager.state == State::Playing && level.CollectedWordsCount() >= level.TargetWordsCount())
        faults.push_back("the level's target is reached and it is still being played");
    if (_framesRunOutInPlay > 1) faults.push_back("the deck ran out and the level is still being played");
    if (_world.clock().time - _lastCardSeenAt > kEndsWithinSeconds)
        faults.push_back("no card is left to play and the level has not ended");
    if (manager.state == State::Over && pack.RemainingCardsAmount() >= 0)
        faults.push_back("the level is lost with cards still to come");
    if (_options.lossChecks && manager.state == State::Over && level.CollectedWordsCount() >= level.TargetWordsCount())
        faults.push_back("the level's target is reached and the level is lost");
    if (_options.lossChecks && manager.state == State::Over && at.hand + at.held > 0)
        faults.push_back("the level is lost with a card still to play");
}

// The counts the rules keep never fall below where they start: a deck that ran out shows
// -1 (the deal that found it empty), never less.
void CardLedger::CheckFloors(const GameManager& manager, std::vector<std::string>& faults) const {
    const GameElements& level = *manager.AllGameElements();
    const PlayerCardPack& pack = *level.playerCardPack.Get();
    const auto below = [&faults](const char* what, int64_t value, int64_t floor) {
        if (value < floor)
            faults.push_back(std::string(what) + " fell to " + std::to_string(value) + ", below " + std::to_string(floor));
    };
    below("the coins", GameData::TotalPlayerCurrency(), 0);
    below("the deck's count", pack.RemainingCardsInDeck(), -1);
    below("the cards still to come", pack.RemainingCardsAmount(), -1);
    below("the jokers bought", pack.JokersBoughtAmount(), 0);
    below("the extra cards bought", _extraCards, 0);
    for (size_t i = 0; i < level.incompleteWords.size(); ++i)
        if (const IncompleteWord* row = level.incompleteWords[i].Get()) {
            // The one upper bound among the floors: reaching the target is fine, one word more is
            // not.
            if (row->CollectedWordsCount() > row->TargetWordCount())
                faults.push_back(RowName(i) + " collected " + std::to_string(row->CollectedWordsCount()) +
                                 " words, past its target of " + std::to_string(row->TargetWordCount()));
        }
}

// An empty list also comes back when no level is running.
std::vector<std::string> CardLedger::Check() const {
    std::vector<std::string> faults;
    GameManager* manager = GameManager::Instance().Get();
    const GameElements* level = manager ? manager->AllGameElements() : nullptr;
    if (!level || !manager->CurrentLevelData()) return faults;  // not in a level
    const PlayerCardPack* pack = level->playerCardPack.Get();
    if (!pack) return {"the level has no deck"};
    Located at;
    CheckHand(*pack, at, faults);
    for (size_t i = 0; i < level->incompleteWords.size(); ++i) {
        if (const IncompleteWord* row = level->incompleteWords[i].Get()) {
            CheckRow(*row, i, at, faults);
            if (_options.settled && _framesInLevel > 1) CheckCounter(*row, i, faults);
        } else
            faults.push_back(RowName(i) + " is gone");
    }
    CheckHeld(at, faults);
    CheckStrays(at, faults);
    CheckTotals(*manager, at, faults);
    CheckFloors(*manager, faults);
    return faults;
}

