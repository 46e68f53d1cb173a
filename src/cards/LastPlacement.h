#pragma once
#include "engine/Ref.h"
#include "engine/Services.h"

class PlayerCard;
class PlayerCardEmptySlot;

// What the deck keeps of the level's last placement, so that it can be taken back: where the
// hand card went and what it was, the card the row kept of it, the card the deck dealt into the
// hand after it, and the deck as it stood before (its count, its deals and the joker's draws).
struct LastPlacement {
    engine::Ref<PlayerCardEmptySlot> slot;
    char16_t letter = u' ';  // as it left the hand; '?' for a joker
    engine::Ref<PlayerCard> onRow;
    engine::Ref<PlayerCard> dealt;
    bool dealtOne = false;  // the deck dealt after it (the dealt card may be gone since)
    bool ended = false;  // the row's rules have run on it
    int deckBefore = 0;
    int cardsDealtBefore = 0;
    engine::RandomSource::Mark dealDraws;
    engine::RandomSource::Mark jokerDraws;
};
