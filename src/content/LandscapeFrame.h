#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

// Lays a screen's frame out for its canvas's orientation. In portrait the frame is the
// 1080 x 1920 one it was built as, untouched. On a screen wider than tall it is either
// widened to the canvas's landscape reference with some children moved to places of their
// own (the level, the menu), or kept as built and scaled so that one box of it (a centred
// card) fills the short screen. It follows the orientation as the screen turns.
class LandscapeFrame : public engine::Component {
public:
    // A child's place while widened: its anchored position and size, in its own anchoring.
    struct Place {
        engine::Ref<engine::Object> object;
        engine::Vec2 position, size;
    };
    std::vector<Place> places;
    // Scaled mode: the box (centre from the frame's bottom left, and size) that must fill
    // the landscape canvas; a zero size widens the frame instead.
    engine::Vec2 fitCentre{540, 960}, fitSize{1080, 1920};
    // The most the box is grown by: a small card is not blown up.
    float mostScale = 1.25f;
    // Called after every change of orientation, with the new one (true: landscape).
    std::function<void(bool)> onTurned;

    // Widens the frame instead of scaling it.
    LandscapeFrame& Widen() {
        fitSize = {0, 0};
        return *this;
    }
    LandscapeFrame& Fit(engine::Vec2 centre, engine::Vec2 size) {
        fitCentre = centre, fitSize = size;
        return *this;
    }
    LandscapeFrame& Move(engine::Object* child, engine::Vec2 position, engine::Vec2 size) {
        places.push_back({child, position, size});
        return *this;
    }
    LandscapeFrame& Move(engine::Object* child, engine::Vec2 position);
    // Scaled mode, while the given card (placed from the frame's bottom left) is active: its
    // own box as it is now, with a margin around it, so that each of the panels sharing a
    // frame fills the screen when it shows, and a card that grows or folds is followed. The
    // first active one counts.
    LandscapeFrame& FitWhile(engine::Object* card, engine::Vec2 margin = {80, 80});
    // Lays the frame out now if the orientation changed since the last time.
    void Follow();

protected:
    void OnStart() override { Follow(); }
    void OnUpdate() override { Follow(); }

private:
    struct CardFit {
        engine::Ref<engine::Object> card;
        engine::Vec2 margin;
    };
    struct Box {
        engine::Vec2 centre, size;
        bool operator==(const Box&) const = default;
    };
    void ApplyPortrait();
    void ApplyLandscape(engine::Vec2 canvasSize);
    void FitBox(engine::Vec2 canvasSize, Box box);

    Box ShownBox() const;

    std::vector<CardFit> _fits;
    Box _box;  // the box laid out
    bool _laidOut = false, _landscape = false;
    std::vector<Place> _portrait;  // what the moved children had as built
    engine::Vec2 _builtSize, _builtPosition;
};
