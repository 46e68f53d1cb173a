#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"

class PlayerCardEmptySlot;

// One letter tile. The letter is kept exactly as dealt (either case); '?' is the joker
// and a space is a blank card of the deck's stack. The label shows it upper-cased.
class PlayerCard : public engine::Component {
public:
    static constexpr char16_t kJoker = u'?';
    static constexpr char16_t kBlank = u' ';

    // The joker picture; shown only on a joker card.
    engine::Ref<engine::Image> jokerImage;

    char16_t Letter() const { return _letter; }
    bool IsJoker() const { return _letter == kJoker; }

    // Sets the card up right after it was made from the card template and, when a slot
    // is given, attaches it there (which may run that slot's row rules).
    void Initialize(char16_t letter, PlayerCardEmptySlot* cardSlot, bool spawnEffect);

private:
    char16_t _letter = kBlank;
};
