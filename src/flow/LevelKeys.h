#pragma once
#include <vector>

#include "engine/Component.h"

class IncompleteWord;

// Plays a level from the keyboard through the same paths as the pointer: 1 to 8 put the
// hand card on the open slot of that row (counted from the top), D draws from the deck,
// J buys the joker when it is offered, and otherwise says briefly why there is none; U takes
// back the last placement in the same way. A key
// does what a tap at the same place would, so nothing happens while the game is paused, a
// hint's popup is up or the level has ended (but for J's note).
class LevelKeys : public engine::Component {
public:
    static constexpr int kRowKeys = 8;

    // The live level's rows as the screen shows them, top first.
    static std::vector<IncompleteWord*> RowsFromTop();
    // The number key that plays onto the row (1 for the top row), or 0 when no key does.
    static int RowKeyOf(const IncompleteWord& row);
    // What the row's key does, also what a press on the focused row does: the hand card to
    // the row's open slot, the way a tap on that slot puts it.
    static void PlaceOn(IncompleteWord& row);

protected:
    void OnUpdate() override;

private:
    static void PlaceOnRow(int fromTop);
    static void DrawFromDeck();
    static void BuyJoker();
    static void Undo();
};
