#pragma once

struct GameElements;
class PlayerCard;

// Whether the live level waits for the player: the hand holds a card at rest on its slot,
// nothing glides between slots, and the card can go somewhere (a row or under the deck).
// What a player choosing moves must wait for before each one.
namespace TableAtRest {
bool Now();
// The hand's card, at rest or not (none while one is being dealt).
PlayerCard* HandCard();
}  // namespace TableAtRest
