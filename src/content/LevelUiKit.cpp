/*
 * Builds interface objects in code: each rectangle is created in the engine's current world, and
 * pictures, text, buttons, sounds or a canvas are attached to it as components. Node and At make
 * the bare rectangles; the larger builders combine Node with Picture, Label and Shadow. A screen
 * starts with CanvasRoot, then Frame, and its content is placed inside that frame. Nothing is
 * remembered here between calls, so callers adjust a result through the pointer they get back.
 */
#include "content/LevelUiKit.h"

#include "content/LandscapeFrame.h"
#include "content/Look.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/Image.h"

namespace content::kit {

using engine::Object;
using engine::Vec2;

// Sets no anchors, so pos counts from the parent's centre. In a 1080 x 1920 frame, {0, 600} here
// is the same spot as {540, 1560} in At.
Object* Node(const std::string& name, Object* parent, Vec2 pos, Vec2 size) {
    Object* o = engine::World().CreateObject(name, parent);
    o->rect().anchoredPosition = pos;
    o->rect().sizeDelta = size;
    return o;
}

Object* At(const std::string& name, Object* frame, Vec2 centre, Vec2 size) {
    Object* o = engine::World().CreateObject(name, frame);
    // Both anchors sit on the parent's bottom left corner, so centre matches canvas coordinates
    // only when the parent is a whole frame.
    o->rect().anchorMin = o->rect().anchorMax = {0, 0};
    o->rect().anchoredPosition = centre;
    o->rect().sizeDelta = size;
    return o;
}

void Fill(Object* o) {
    o->rect().anchorMin = {0, 0};
    o->rect().anchorMax = {1, 1};
    o->rect().anchoredPosition = {0, 0};
    o->rect().sizeDelta = {0, 0};
}

engine::Image* Picture(Object* o, const std::string& sprite, engine::Color color, bool sliced) {
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = color;
    // Pictures let taps through unless the caller turns this on, as MakeButton and Dim do.
    image->raycastTarget = false;
    if (sliced) image->type = engine::Image::Type::Sliced;
    return image;
}

engine::TextLabel* Label(Object* o, const std::string& text, float size, engine::Color color,
                         engine::TextAnchor align) {
    auto* label = o->AddComponent<engine::TextLabel>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = align;
    label->bestFit = true;
    // Best fit may go down to half the asked size, so 56 can shrink to 28.
    label->minFontSize = size * 0.5f;
    label->wrap = false;
    return label;
}

Object* CanvasRoot(const std::string& name, Object* parent, int sortOrder) {
    Object* root = engine::World().CreateObject(name, parent);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortOrder = sortOrder;
    canvas->landscapeReference = look::kLandscapeReference;
    return root;
}

Object* Frame(Object* canvasRoot) {
    Object* frame = Node("Frame", canvasRoot, {0, 0}, look::kReference);
    frame->AddComponent<LandscapeFrame>();
    return frame;
}

// Expects an object made by Frame, which attaches the component.
LandscapeFrame& Landscape(Object* frame) { return *frame->GetComponent<LandscapeFrame>(); }

Object* MakeButton(const std::string& name, Object* parent, Vec2 pos, Vec2 size, const std::string& sprite,
                   engine::Color color, const std::string& text, float textSize, std::function<void()> onClick) {
    Object* o = Node(name, parent, pos, size);
    auto* image = Picture(o, sprite, color, true);
    image->raycastTarget = true;
    Shadow(o, {0, -10});
    auto* click = o->AddComponent<engine::AudioSource>();
    click->clip = look::kClipButton;
    // The handler keeps a Ref it can test, so a press still runs its action if the sound source is
    // gone.
    engine::Ref<engine::AudioSource> clickRef = click;
    auto* button = o->AddComponent<engine::Button>();
    button->onClick = [clickRef, onClick = std::move(onClick)] {
        if (clickRef) clickRef->Play();
        if (onClick) onClick();
    };
    // With no text there is no Label child, so a search for the caption finds nothing.
    if (!text.empty()) {
        // The margins leave a 640 x 170 button a 580 x 140 caption.
        Object* caption = Node("Label", o, {0, 4}, {size.x - 60, size.y - 30});
        Label(caption, text, textSize, look::kButtonText);
    }
    return o;
}

engine::DropShadow* Shadow(Object* o, Vec2 distance, engine::Color color) {
    auto* shadow = o->AddComponent<engine::DropShadow>();
    shadow->effectColor = color;
    shadow->effectDistance = distance;
    return shadow;
}

Object* Dim(Object* parent) {
    Object* dim = Node("Dim", parent, {0, 0}, {0, 0});
    // Covers just its parent, which must itself span the canvas to dim the whole screen.
    Fill(dim);
    auto* image = Picture(dim, look::kArtWhite, look::kDim);
    image->raycastTarget = true;
    return dim;
}

}  // namespace content::kit
