#pragma once
// Small builders for the level's templates and screens, so every panel, label and button
// of the level side is made the same way.
#include <functional>
#include <string>

#include "content/Look.h"
#include "engine/Math.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/TextLabel.h"

namespace engine {
class Object;
class Image;
class Button;
}  // namespace engine

class LandscapeFrame;

namespace content::kit {

// A rectangle centred on its parent's centre, offset by pos.
engine::Object* Node(const std::string& name, engine::Object* parent, engine::Vec2 pos, engine::Vec2 size);
// A rectangle placed in reference canvas coordinates (x right, y up from the bottom left of
// a 1080 x 1920 frame) by its centre.
engine::Object* At(const std::string& name, engine::Object* frame, engine::Vec2 centre, engine::Vec2 size);
// Stretches a rectangle over its whole parent.
void Fill(engine::Object* o);
engine::Image* Picture(engine::Object* o, const std::string& sprite, engine::Color color, bool sliced = false);
engine::TextLabel* Label(engine::Object* o, const std::string& text, float size, engine::Color color,
                         engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A root with its own canvas above the level (higher sort orders draw on top).
engine::Object* CanvasRoot(const std::string& name, engine::Object* parent, int sortOrder);
// The 1080 x 1920 frame centred on a canvas; taller or wider screens gain room around it.
// On a screen wider than tall it is scaled to fit, unless its LandscapeFrame says otherwise.
engine::Object* Frame(engine::Object* canvasRoot);
// A frame's landscape layout.
LandscapeFrame& Landscape(engine::Object* frame);
// A rounded button with a label; returns the button object.
engine::Object* MakeButton(const std::string& name, engine::Object* parent, engine::Vec2 pos, engine::Vec2 size,
                           const std::string& sprite, engine::Color color, const std::string& text, float textSize,
                           std::function<void()> onClick);
// A soft shadow under the object's pictures.
engine::DropShadow* Shadow(engine::Object* o, engine::Vec2 distance = engine::DropShadow::kDefaultDistance,
                           engine::Color color = look::kCardShadow);
// A full-screen dim that also keeps taps from reaching what lies below.
engine::Object* Dim(engine::Object* parent);

}  // namespace content::kit
