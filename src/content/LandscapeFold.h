#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

// Folds a tall card into two columns on a screen wider than tall: what lies above the fold
// line becomes the left column, what lies below it the right, each keeping its place from
// its own end (the title stays at the top, the way back at the foot), so the card is twice
// as wide and about half as tall, and its texts can be read on a short screen. In portrait
// it is the card it was built as.
class LandscapeFold : public engine::Component {
public:
    float foldY = 0;  // card units from its centre; a child whose centre lies above goes left
    float gap = 40;   // between the columns
    // Kept clear at the end of each column that meets the fold (the card's own ends keep theirs).
    float inset = 50;
    // How wide a column is (0: the card's width): a card whose content leaves wide edges
    // folds narrower.
    float columnWidth = 0;
    // Kept clear between the card's edge and what reaches furthest to either side of a
    // column (a child's offset counts), so what fills a column never meets the edge.
    float margin = 0;
    // Buttons lower than this (card units) are made this tall while folded, so they still
    // take a finger on the short screen.
    float leastButtonHeight = 0;

    // Lays the card out now if the orientation changed; children added since are taken in.
    void Follow();
    bool Folded() const { return _folded; }

protected:
    void OnStart() override { Follow(); }
    void OnUpdate() override { Follow(); }

private:
    struct Built {
        engine::Ref<engine::Object> child;
        engine::Vec2 position, size;
    };
    void Fold();
    void Unfold();

    bool _laidOut = false, _folded = false;
    engine::Vec2 _builtSize;
    std::vector<Built> _built;
};
