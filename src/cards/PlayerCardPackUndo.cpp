// The deck's undo: one placement a level taken back, for coins. Kept apart from the deck's
// deals and the joker it sells, though it is the same component.
#include <string>

#include "cards/CardTravel.h"
#include "cards/DraggableCard.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "data/LevelData.h"
#include "engine/Engine.h"
#include "engine/widgets/TextLabel.h"
#include "flow/Announcements.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "record/PlayerActions.h"
#include "ui/UI_FloatingText.h"
#include "wordrow/IncompleteWord.h"

namespace {
constexpr engine::Color kPriceColor{1.0f, 0.36f, 0.37f, 1.0f};
constexpr engine::Color kNoUndoColor{1.0f, 0.85f, 0.45f, 1.0f};
constexpr float kNoUndoTextSize = 52;

GameManager* Manager() { return GameManager::Instance().Get(); }

// Past the win's last word or with no card left to come, the level's end is only a frame away.
bool LevelSettled(const GameManager* manager, int cardsLeft) {
    if (!manager || manager->state != GameManager::GameState::Playing) return true;
    const GameElements* level = manager->AllGameElements();
    return !level || cardsLeft < 0 || level->CollectedWordsCount() >= manager->TotalWordsRequiredAmount();
}

bool AnyCardInAFinger() {
    const GameElements* level = GameManager::LiveElements();
    engine::Canvas* canvas = level ? level->gameCanvas.Get() : nullptr;
    if (!canvas) return false;
    for (auto* drag : canvas->object().FindAllInDescendants<DraggableCard>())
        if (drag->IsDragging()) return true;
    return false;
}

std::string NoUndoText(PlayerCardPack::UndoOffer why, const GameDesignData& design) {
    using Offer = PlayerCardPack::UndoOffer;
    switch (why) {
        case Offer::NothingToUndo: return "No Undo:\nonly a card still on its row";
        case Offer::AlreadyUsed: return "No Undo:\nonly one per level";
        case Offer::TooFewCoins: return "No Undo:\nit costs " + std::to_string(design.undoPrice) + " coins";
        case Offer::LevelOver: return "No Undo:\nthe level is over";
        case Offer::NotInThisLevel: return "No Undo\nin this level";
        case Offer::NotInTheDaily: return "No Undo\nin the daily";
        case Offer::NotInPractice: return "No Undo\nin practice";
        case Offer::Offered: break;
    }
    return {};
}
}  // namespace

void PlayerCardPack::PlacementStarts(PlayerCardEmptySlot& slot, const PlayerCard& card) {
    LastPlacement placement;
    placement.slot = &slot;
    placement.letter = card.Letter();
    placement.deckBefore = _remainingCardsInDeckAmount;
    placement.cardsDealtBefore = _cardsDealt;
    placement.dealDraws = DeckRandom().MarkNow();
    if (GameManager* manager = Manager()) placement.jokerDraws = manager->Streams().Joker().MarkNow();
    _lastPlacement = placement;
    Announcements::PlacementStarts();
}

// What became of the hand card, said before what it caused: the word it completed, the card
// dealt after it.
void PlayerCardPack::AnnouncePlacement(const LastPlacement& placement) {
    const PlayerCardEmptySlot* slot = placement.slot.Get();
    const IncompleteWord* row = slot ? slot->WordBelongsTo() : nullptr;
    int number = 0;
    if (const GameElements* level = row ? GameManager::LiveElements() : nullptr)
        for (size_t i = 0; i < level->incompleteWords.size(); ++i)
            if (level->incompleteWords[i].Get() == row) number = static_cast<int>(i) + 1;
    const PlayerCard* kept = slot ? slot->CurrentCard() : nullptr;
    using Placed = Announcements::Placed;
    const Placed result = kept                                        ? Placed::Kept
                          : placement.letter == PlayerCard::kJoker ? Placed::HandedBack
                                                                    : Placed::BlackedOut;
    Announcements::PlacementEnded(placement.letter, number, result, kept ? kept->Letter() : placement.letter);
    AnnounceHandIfNew();
}

// Only a card the row kept can be taken back: one blacked out, or a joker handed back, is no
// placement that stands.
void PlayerCardPack::PlacementEnded() {
    if (!_lastPlacement || _lastPlacement->ended) {
        Announcements::PlacementDropped();
        return;
    }
    AnnouncePlacement(*_lastPlacement);
    PlayerCardEmptySlot* slot = _lastPlacement->slot.Get();
    PlayerCard* kept = slot ? slot->CurrentCard() : nullptr;
    if (!kept) {
        _lastPlacement.reset();
        return;
    }
    _lastPlacement->onRow = kept;
    const PlayerCardEmptySlot* hand = EmptySlot();
    _lastPlacement->dealtOne = _remainingCardsInDeckAmount < _lastPlacement->deckBefore;
    if (_lastPlacement->dealtOne && hand) _lastPlacement->dealt = hand->CurrentCard();
    _lastPlacement->ended = true;
}

// Everything the placement did is still as it left it: its card on the row's last filled slot
// with no collection under way, the deck untouched since and the hand showing what came after.
bool PlayerCardPack::LastPlacementStillStands() const {
    if (!_lastPlacement || !_lastPlacement->ended) return false;
    const LastPlacement& p = *_lastPlacement;
    const PlayerCardEmptySlot* slot = p.slot.Get();
    const IncompleteWord* row = slot ? slot->WordBelongsTo() : nullptr;
    if (!row || row->IsLockedForCollecting() || !p.onRow || slot->CurrentCard() != p.onRow.Get()) return false;
    const PlayerCardEmptySlot* hand = EmptySlot();
    if (!hand) return false;
    if (!p.dealtOne) return _remainingCardsInDeckAmount == p.deckBefore;
    return p.dealt && hand->CurrentCard() == p.dealt.Get() && _remainingCardsInDeckAmount == p.deckBefore - 1;
}

PlayerCardPack::UndoOffer PlayerCardPack::UndoOfferNow() const {
    if (LevelSettled(Manager(), RemainingCardsAmount())) return UndoOffer::LevelOver;
    if (_levelData && !_levelData->undoOffered) return UndoOffer::NotInThisLevel;
    if (Manager() && Manager()->IsDaily()) return UndoOffer::NotInTheDaily;
    if (Manager() && Manager()->IsPractice()) return UndoOffer::NotInPractice;
    if (_undoUsed) return UndoOffer::AlreadyUsed;
    if (!LastPlacementStillStands()) return UndoOffer::NothingToUndo;
    if (GameData::TotalPlayerCurrency() < _designData->undoPrice) return UndoOffer::TooFewCoins;
    // Last, as it searches the table: the offer is decided every frame.
    if (AnyCardInAFinger()) return UndoOffer::NothingToUndo;
    return UndoOffer::Offered;
}

void PlayerCardPack::UpdateUndoOffer() {
    const bool offered = UndoOfferNow() == UndoOffer::Offered;
    if (_undoOffered == offered) return;
    _undoOffered = offered;
    if (engine::Object* button = undoButton.Get()) button->SetActive(offered);
}

void PlayerCardPack::UndoLastPlacement() {
    if (UndoOfferNow() != UndoOffer::Offered) return;
    PlayerActions::Took(Action::Kind::Undo);
    const int price = _designData->undoPrice;
    ShowTextAt(undoButton.Get(), "-$" + std::to_string(price), kPriceColor);
    Pay(price);
    _undoUsed = true;
    const LastPlacement placement = *_lastPlacement;
    _lastPlacement.reset();
    PutBackTheDealAfter(placement);
    TakeCardOffItsRow(placement);
    UpdateUndoOffer();
}

// The card dealt after the placement goes back into the deck, which deals from where it stood.
void PlayerCardPack::PutBackTheDealAfter(const LastPlacement& placement) {
    PlayerCardEmptySlot* hand = EmptySlot();
    if (PlayerCard* dealt = placement.dealt.Get(); dealt && hand && hand->CurrentCard() == dealt) {
        hand->DetachCard();
        engine::Destroy(&dealt->object());
    }
    _remainingCardsInDeckAmount = placement.deckBefore;
    _cardsDealt = placement.cardsDealtBefore;
    KeepDummiesForTheCount();
    DeckRandom().ReturnTo(placement.dealDraws);
    if (GameManager* manager = Manager()) manager->Streams().Joker().ReturnTo(placement.jokerDraws);
}

// The row gives the card up and opens its slot again; the hand takes the card as it came (a
// joker again if it was one), on top of the cards under it, gliding from the row.
void PlayerCardPack::TakeCardOffItsRow(const LastPlacement& placement) {
    PlayerCardEmptySlot* slot = placement.slot.Get();
    PlayerCard* onRow = placement.onRow.Get();
    PlayerCardEmptySlot* hand = EmptySlot();
    if (!slot || !onRow || !hand) return;
    const engine::Vec2 from = CardTravel::DrawnPosition(onRow->object());
    slot->DetachCard();
    engine::Destroy(&onRow->object());
    if (IncompleteWord* row = slot->WordBelongsTo()) {
        row->UpdateEmptySlotsAvailability();
        row->MakeLastSlotClickable();
    }
    engine::Object* cardObject = _designData->cardPrefab.Instantiate(&hand->RectTransCached()->object());
    PlayerCard* card = cardObject ? cardObject->GetComponent<PlayerCard>() : nullptr;
    if (!card) return;
    card->Initialize(placement.letter, hand, false);
    cardObject->AddComponent<DraggableCard>()->Initialize();
    CardTravel::Start(*cardObject, from, CardTravel::Move::BackToHand);
}

void PlayerCardPack::ExplainNoUndo() {
    const UndoOffer why = UndoOfferNow();
    if (why == UndoOffer::Offered) return;
    if (engine::Object* old = _noJokerNote.Get()) engine::Destroy(old);
    _noJokerNote = ShowTextAt(undoButton.Get(), NoUndoText(why, *_designData), kNoUndoColor);
    if (engine::Object* note = _noJokerNote.Get()) {
        auto* floating = note->GetComponent<UI_FloatingText>();
        if (engine::TextLabel* label = floating ? floating->textMesh.Get() : nullptr) label->fontSize = kNoUndoTextSize;
    }
}
