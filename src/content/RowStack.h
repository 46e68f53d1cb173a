#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

// Stacks the word rows under it from top to bottom, the block centred in its rectangle on
// its longest row (the rows' paddings keep their first letters in one column), and scales
// them down together when long or many rows would not fit. Cards keep their size on the
// screen when they move between parents, so the deck takes the same scale: a card dealt
// there is as big as the slot it goes to.
class RowStack : public engine::Component {
public:
    float spacing = 36;  // between two rows, scaled with them
    // The least that gap may shrink to, in the stack's own units: it holds a line under each
    // row that must stay readable however small many rows become.
    float minSpacing = 0;
    float rowHeight = 190;
    engine::Ref<engine::Object> matchScale;

    void Arrange();
    // Chooses the scale again at the next arrangement: the rectangle changed (the screen turned).
    void Refit() { _scale = 0; }

protected:
    void OnStart() override { Arrange(); }
    void OnUpdate() override { Arrange(); }

private:
    float ScaleToFit(float count, engine::Vec2 area, float widest) const;

    float _scale = 0;   // chosen once, for the rows the level starts with
    float _shiftX = 0;  // moves every row alike so that the longest row is centred
};
