/*
 * Lays a frame out again whenever the canvas's orientation or, in landscape, the box to be fitted
 * has changed since the last update. The first layout records the built geometry, which portrait
 * restores and the scaled mode measures from. Moves therefore have to be added before that first
 * layout, or portrait has nothing to put back for them.
 */
#include "content/LandscapeFrame.h"

#include <algorithm>

#include "content/WideScreen.h"

using engine::Vec2;

LandscapeFrame& LandscapeFrame::Move(engine::Object* child, Vec2 position) {
    // The size is read at this call, so a later resize of the child is not picked up.
    return Move(child, position, child->rect().sizeDelta);
}

LandscapeFrame& LandscapeFrame::FitWhile(engine::Object* card, Vec2 margin) {
    _fits.push_back({card, margin});
    return *this;
}

void LandscapeFrame::Follow() {
    const engine::Canvas* canvas = content::OutermostCanvas(object());
    if (!canvas) return;
    const bool landscape = canvas->Landscape();
    // Portrait compares an empty box, so a card that opens or grows there causes no new layout.
    const Box box = landscape ? ShownBox() : Box{};
    if (_laidOut && landscape == _landscape && box == _box) return;
    // The first layout in portrait is the frame as built: nothing has turned.
    const bool turned = _laidOut ? landscape != _landscape : landscape;
    _box = box;
    if (!_laidOut) {
        _builtSize = rect().sizeDelta;
        _builtPosition = rect().anchoredPosition;
        for (const Place& p : places)
            if (p.object) _portrait.push_back({p.object, p.object->rect().anchoredPosition, p.object->rect().sizeDelta});
    }
    _laidOut = true;
    _landscape = landscape;
    if (landscape)
        ApplyLandscape(canvas->FittedReference());
    else
        ApplyPortrait();
    // Runs last, so the handler sees the new geometry; a change of box alone does not call it.
    if (onTurned && turned) onTurned(landscape);
}

LandscapeFrame::Box LandscapeFrame::ShownBox() const {
    for (const CardFit& f : _fits)
        if (f.card && f.card->ActiveInHierarchy())
            return {f.card->rect().anchoredPosition, f.card->rect().sizeDelta + f.margin};
    return {fitCentre, fitSize};
}

void LandscapeFrame::ApplyPortrait() {
    auto& r = rect();
    r.sizeDelta = _builtSize;
    r.anchoredPosition = _builtPosition;
    r.localScale = {1, 1, 1};
    for (const Place& p : _portrait)
        if (p.object) p.object->rect().anchoredPosition = p.position, p.object->rect().sizeDelta = p.size;
}

void LandscapeFrame::ApplyLandscape(Vec2 canvasSize) {
    auto& r = rect();
    if (fitSize.x <= 0 || fitSize.y <= 0) {
        r.sizeDelta = canvasSize;
        r.anchoredPosition = {0, 0};
        r.localScale = {1, 1, 1};
        for (const Place& p : places)
            if (p.object) p.object->rect().anchoredPosition = p.position, p.object->rect().sizeDelta = p.size;
        return;
    }
    FitBox(canvasSize, _box);
}

void LandscapeFrame::FitBox(Vec2 canvasSize, Box box) {
    auto& r = rect();
    // The tighter side decides: a 1080 x 1920 box on a 1920 x 1080 canvas gives min(1.25, 1.78,
    // 0.5625) = 0.5625.
    const float scale = std::min({mostScale, canvasSize.x / box.size.x, canvasSize.y / box.size.y});
    r.sizeDelta = _builtSize;
    r.localScale = {scale, scale, 1};
    // The box's centre on the canvas's centre.
    const Vec2 offset = box.centre - _builtSize / 2.0f;
    // Scaling shrinks the offset too: 240 above the frame's centre at scale 0.5 moves the frame
    // down 120.
    r.anchoredPosition = Vec2{-offset.x * scale, -offset.y * scale};
}
