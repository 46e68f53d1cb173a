#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Image.h"

namespace engine {
class RectTransform;
}  // namespace engine
class IncompleteWord;
class PlayerCard;

// A place for one visible card. A card given to an occupied slot goes on top and the old
// one waits underneath in AdditionalCards (only the hand slot ever stacks). The slot never
// destroys a card: whoever removes one for good destroys it and calls DetachCard.
class PlayerCardEmptySlot : public engine::Component {
public:
    // Shown on a row slot past the row's letters while it is closed.
    engine::Ref<engine::Image> lockImage;
    // The slot's background; only its opacity changes.
    engine::Ref<engine::Image> bgImage;

    // The animation parameter that tells the slot template how to look.
    static const std::string& Open();

    void Initialize(IncompleteWord* incompleteWord);
    void AttachCard(PlayerCard* card);
    void DetachCard();

    PlayerCard* CurrentCard() const;
    bool HasCard() const { return CurrentCard() != nullptr; }
    // The stack under the current card, bottom first; the back is the top.
    const std::vector<engine::Ref<PlayerCard>>& AdditionalCards() const { return _additionalCards; }
    int AdditionalCardsCount() const { return static_cast<int>(_additionalCards.size()); }
    // The slot's own rectangle (cards are parented to it); null before Initialize.
    engine::RectTransform* RectTransCached() const;
    IncompleteWord* WordBelongsTo() const;

    bool IsOpenToReceiveCard() const { return _isOpenToReceiveCard; }
    void SetIsOpenToReceiveCard(bool value);

    // Anchored x of a card put on a stack of n cards: -10 per card, no further than -100.
    static float StackOffsetFor(int stackedCards);

private:
    static void SetCardDragEnabled(PlayerCard* card, bool enabled);

    engine::Ref<PlayerCard> _currentCard;
    std::vector<engine::Ref<PlayerCard>> _additionalCards;
    engine::Ref<engine::Object> _rectTransCached;
    engine::Ref<IncompleteWord> _wordBelongsTo;
    bool _isOpenToReceiveCard = false;
    engine::Ref<engine::Animator> _animator;
};

// The classes referred to above, complete for whoever adds or copies this component.
#include "cards/PlayerCard.h"
#include "wordrow/IncompleteWord.h"
