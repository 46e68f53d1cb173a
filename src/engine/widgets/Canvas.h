#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The root of a UI tree. Its rectangle covers the screen; its scale factor is the number
// of screen pixels per canvas unit, chosen so the reference resolution fits the screen's
// safe area (the screen less its insets), and its centre is the safe area's centre: what is
// laid out in the reference area from the centre keeps clear of a notch.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    // Fitted instead of referenceResolution while the safe area is wider than tall; zero
    // keeps the one reference for both orientations.
    Vec2 landscapeReference{0, 0};
    int sortOrder = 0;

    float ScaleFactor() const { return _scaleFactor; }
    // True while the landscape reference is the one fitted.
    bool Landscape() const { return _landscape; }
    Vec2 FittedReference() const { return _landscape ? landscapeReference : referenceResolution; }
    // Sets the rectangle and scale factor for a screen size and its safe insets; the engine
    // calls it when either changes.
    void FitToScreen(Vec2 screen, Insets safe = {});

private:
    float _scaleFactor = 1.0f;
    bool _landscape = false;
};

// Multiplies the alpha of everything below it; can keep its subtree from taking pointer events.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    // False: while the game clock stands still (scale 0) the subtree takes no pointer
    // events, and a drag under way in it is called off.
    bool interactableWhileClockStopped = true;
};

}  // namespace engine
