#include "content/LandscapeFold.h"

#include <algorithm>

#include "engine/widgets/Canvas.h"

void LandscapeFold::Follow() {
    const engine::Canvas* canvas = object().FindInAncestors<engine::Canvas>();
    if (!canvas) return;
    const bool landscape = canvas->Landscape();
    if (_laidOut && landscape == _folded) return;
    if (!_laidOut) _builtSize = rect().sizeDelta;
    _laidOut = true;
    if (landscape)
        Fold();
    else
        Unfold();
}

void LandscapeFold::Fold() {
    _folded = true;
    _built.clear();
    const engine::Vec2 size = _builtSize;
    const float leftHeight = size.y / 2 - foldY, rightHeight = size.y / 2 + foldY;
    const float folded = std::max(leftHeight, rightHeight);
    const float shiftX = (size.x + gap) / 2;
    const float shiftY = (size.y - folded) / 2;
    for (engine::Object* child : object().Children()) {
        // What stretches over the card stretches over the folded one.
        if (child->rect().anchorMin != child->rect().anchorMax) continue;
        const engine::Vec2 at = child->rect().anchoredPosition;
        _built.push_back({child, at});
        const bool left = at.y >= foldY;
        child->rect().anchoredPosition = left ? engine::Vec2{at.x - shiftX, at.y - shiftY}
                                              : engine::Vec2{at.x + shiftX, at.y + shiftY};
    }
    rect().sizeDelta = {2 * size.x + gap, folded};
}

void LandscapeFold::Unfold() {
    _folded = false;
    for (const Built& b : _built)
        if (b.child) b.child->rect().anchoredPosition = b.position;
    _built.clear();
    rect().sizeDelta = _builtSize;
}
