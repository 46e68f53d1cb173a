#pragma once
#include "record/Action.h"

class PlayerCardEmptySlot;

// Where the game tells of each action of the player's that took effect, from the one place
// in its code where it does (a tap that places nothing is not one). Whoever listens (the
// level's recorder, or a replay checking that each recorded action does what it did) hears
// of it at once, before the action's own consequences run.
class PlayerActions {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void Took(Action::Kind kind, int row, int slot) = 0;
    };

    PlayerActions() = delete;

    static void Took(Action::Kind kind, int row = 0, int slot = 0);
    // A tap or a drop: the slot is named by its row in the level and its place in the row.
    static void TookAt(Action::Kind kind, const PlayerCardEmptySlot& slot);

    // One listener at a time; null for none.
    static void Listen(Listener* listener);
    static Listener* Current();
};
