/*
 * Sets a new card's letter, joker picture, label and optional spin before its slot takes it.
 */
#include "cards/PlayerCard.h"

#include "cards/LetterText.h"
#include "cards/PlayerCardEmptySlot.h"
#include "effects/EnableRotateEffect.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

void PlayerCard::Initialize(char16_t letter, PlayerCardEmptySlot* cardSlot, bool spawnEffect) {
    _letter = letter;
    if (auto* joker = jokerImage.Get()) joker->SetEnabled(letter == kJoker);
    if (auto* label = object().FindInDescendants<engine::TextLabel>(true))
        label->text = letter == kJoker ? std::string() : LetterText::Label(letter);
    if (spawnEffect) object().AddComponent<EnableRotateEffect>();
    // Comes last: attaching can run a row's rules, and the card must be complete by then.
    if (cardSlot) cardSlot->AttachCard(this);
}
