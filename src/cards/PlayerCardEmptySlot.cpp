/*
 * Keeps one card visible per slot and tells the row when a letter lands. AttachCard pushes a card
 * already there onto the stack, centres the new one, closes the slot and then runs the row's
 * rules; DetachCard brings the top stacked card back up and opens the slot. Both go through
 * SetIsOpenToReceiveCard, which also redraws the lock, background and animation.
 */
#include "cards/PlayerCardEmptySlot.h"

#include <algorithm>

#include "cards/DraggableCard.h"
#include "cards/PlayerCard.h"
#include "effects/ExtensionMethods.h"
#include "engine/Object.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Image.h"
#include "wordrow/IncompleteWord.h"

namespace {
constexpr float kBeyondOpenAlpha = 0.55f;
constexpr float kDefaultAlpha = 0.85f;
constexpr float kStackStep = -10.0f;
constexpr float kStackLimit = -100.0f;
}  // namespace

const std::string& PlayerCardEmptySlot::Open() {
    static const std::string name = "Open";
    return name;
}

float PlayerCardEmptySlot::StackOffsetFor(int stackedCards) {
    if (stackedCards < 1) return 0.0f;
    // One stacked card gives -10, three give -30, and from ten on the offset stays at -100.
    return std::max(kStackLimit, kStackStep * static_cast<float>(stackedCards));
}

void PlayerCardEmptySlot::Initialize(IncompleteWord* incompleteWord) {
    _wordBelongsTo = incompleteWord;
    _rectTransCached = &object();
    _animator = GetComponent<engine::Animator>();
}

PlayerCard* PlayerCardEmptySlot::CurrentCard() const { return _currentCard.Get(); }

IncompleteWord* PlayerCardEmptySlot::WordBelongsTo() const { return _wordBelongsTo.Get(); }

engine::RectTransform* PlayerCardEmptySlot::RectTransCached() const {
    engine::Object* o = _rectTransCached.Get();
    return o ? &o->rect() : nullptr;
}

void PlayerCardEmptySlot::SetCardDragEnabled(PlayerCard* card, bool enabled) {
    if (!card) return;
    if (auto* drag = card->GetComponent<DraggableCard>()) drag->SetEnabled(enabled);
}

void PlayerCardEmptySlot::AttachCard(PlayerCard* card) {
    if (!card) return;
    if (PlayerCard* previous = CurrentCard()) {
        _additionalCards.emplace_back(previous);
        SetCardDragEnabled(previous, false);
    }
    engine::RectTransform* home = RectTransCached();
    engine::RectTransform& cardRect = card->rect();
    if (home) card->object().SetParent(&home->object(), true);
    ExtensionMethods::Center(cardRect);
    // The previous card is already on the stack here, so a second card sits at -10.
    cardRect.anchoredPosition.x += StackOffsetFor(AdditionalCardsCount());
    _currentCard = card;
    SetIsOpenToReceiveCard(false);
    // Runs last, so the rules find the card in place and the slot closed.
    if (IncompleteWord* row = WordBelongsTo()) row->HandleNewLetterPlaced();
}

void PlayerCardEmptySlot::DetachCard() {
    // A stacked card that was destroyed meanwhile cannot come back up.
    while (!_additionalCards.empty() && !_additionalCards.back()) _additionalCards.pop_back();
    if (!_additionalCards.empty()) {
        PlayerCard* top = _additionalCards.back().Get();
        _additionalCards.pop_back();
        _currentCard = top;
        SetCardDragEnabled(top, true);
    } else {
        _currentCard = nullptr;
    }
    // Opens even when a stacked card came up, so HasCard tells whether the slot is occupied, not
    // this flag.
    SetIsOpenToReceiveCard(true);
}

void PlayerCardEmptySlot::SetIsOpenToReceiveCard(bool value) {
    _isOpenToReceiveCard = value;
    engine::Image* lock = lockImage.Get();
    IncompleteWord* row = WordBelongsTo();
    if (!row) {
        if (lock) lock->SetEnabled(false);
        return;
    }
    const auto& slots = row->EmptyCardSlots();
    auto it = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.Get() == this; });
    const auto index = static_cast<int>(it - slots.begin());
    // In a four-letter word, slot 3 looks the same open or closed: no lock, 0.85, animation on.
    // Slot 4 closed shows the lock at 0.85; opened, it loses the lock and drops to 0.55 with the
    // animation off.
    const bool beyond = index >= row->CurrentWordLength();
    const bool locked = beyond && !value;
    if (lock) lock->SetEnabled(locked);
    if (engine::Image* bg = bgImage.Get()) bg->color.a = beyond && !locked ? kBeyondOpenAlpha : kDefaultAlpha;
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(Open(), locked || !beyond);
}
