#include "content/LandscapeFold.h"

#include <algorithm>
#include <cmath>

#include "content/WideScreen.h"
#include "engine/widgets/Button.h"

void LandscapeFold::Follow() {
    if (!content::OutermostCanvas(object())) return;
    const bool landscape = content::OnWideScreen(object());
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
    // At least as wide as what reaches furthest from the column's middle, with its margin, so
    // nothing meets the card's sides: a child set off to one side (the second of two buttons
    // side by side) counts with its offset.
    float column = columnWidth > 0 ? columnWidth : size.x;
    for (engine::Object* child : object().Children())
        if (child->rect().anchorMin == child->rect().anchorMax)
            column = std::max(column, 2 * (std::abs(child->rect().anchoredPosition.x) + child->rect().sizeDelta.x / 2 + margin));
    // Each column keeps its end of the card; the folded card is as tall as the column that
    // reaches furthest from its end, overhangs included.
    float leftLow = size.y / 2, rightHigh = -size.y / 2;
    for (engine::Object* child : object().Children()) {
        if (child->rect().anchorMin != child->rect().anchorMax) continue;
        const engine::Vec2 at = child->rect().anchoredPosition;
        const float half = child->rect().sizeDelta.y / 2;
        if (at.y >= foldY)
            leftLow = std::min(leftLow, at.y - half);
        else
            rightHigh = std::max(rightHigh, at.y + half);
    }
    const float folded = std::max(size.y / 2 - leftLow, rightHigh + size.y / 2) + inset;
    const float shiftX = (column + gap) / 2;
    const float shiftY = (size.y - folded) / 2;
    for (engine::Object* child : object().Children()) {
        // What stretches over the card stretches over the folded one.
        if (child->rect().anchorMin != child->rect().anchorMax) continue;
        auto& r = child->rect();
        _built.push_back({child, r.anchoredPosition, r.sizeDelta});
        const engine::Vec2 at = r.anchoredPosition;
        r.anchoredPosition = at.y >= foldY ? engine::Vec2{at.x - shiftX, at.y - shiftY}
                                           : engine::Vec2{at.x + shiftX, at.y + shiftY};
        if (child->GetComponent<engine::Button>()) r.sizeDelta.y = std::max(r.sizeDelta.y, leastButtonHeight);
    }
    rect().sizeDelta = {2 * column + gap, folded};
}

void LandscapeFold::Unfold() {
    _folded = false;
    for (const Built& b : _built)
        if (b.child) b.child->rect().anchoredPosition = b.position, b.child->rect().sizeDelta = b.size;
    _built.clear();
    rect().sizeDelta = _builtSize;
}
