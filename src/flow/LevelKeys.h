#pragma once
#include "engine/Component.h"

// Plays a level from the keyboard through the same paths as the pointer: 1 to 8 put the
// hand card on the open slot of that row (counted from the top), D draws from the deck,
// J buys the joker when it is offered, and otherwise says briefly why there is none. A key
// does what a tap at the same place would, so nothing happens while the game is paused, a
// hint's popup is up or the level has ended (but for J's note).
class LevelKeys : public engine::Component {
public:
    static constexpr int kRowKeys = 8;

protected:
    void OnUpdate() override;

private:
    static void PlaceOnRow(int fromTop);
    static void DrawFromDeck();
    static void BuyJoker();
};
