#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Object;
}  // namespace engine

// The short glide that shows a card's move. The rules move a card at once (it is on its
// new slot, centred, before the call returns); this only draws it coming from where it
// was, eased out, on the game clock. The card's rectangle is never touched.
class CardTravel : public engine::Component {
public:
    enum class Move { DeckToHand, HandToSlot, DropToSlot, BackToHand, Leave };

    // The one place that says how long each move shows; 0 makes a move instant (what a
    // setting for less motion would answer here).
    static float SecondsFor(Move move);

    // Shows the card coming from a world point, or restarts its glide from there.
    static void Start(engine::Object& card, engine::Vec2 fromWorld, Move move);
    // Where the card is drawn now: its rectangle's world position, or a point on its glide.
    static engine::Vec2 DrawnPosition(const engine::Object& card);
    // Ends a glide at once (a card picked up by the finger).
    static void Stop(engine::Object& card);
    // Lets what replaces a card on its slot (the blacked-out copy) finish the card's glide.
    static void PassOn(const engine::Object& from, engine::Object& to);
    // Whether some card is still gliding onto a slot under this object.
    static bool AnyArrivingUnder(const engine::Object& root);

    bool IsTravelling() const { return _elapsed < _seconds; }

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    engine::Vec2 OffsetNow() const;
    void ShowOffset();

    engine::Vec2 _from{0, 0};
    float _seconds = 0;
    float _elapsed = 0;
};
