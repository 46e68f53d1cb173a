#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Template.h"
#include "engine/widgets/TextLabel.h"

struct GameDesignData;

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace content {

// Sets every template of the cards, the word rows and the deck on the design record.
void WireCardTemplates(GameDesignData& design);

// The letter card: warm face with a soft shadow, the letter, the joker picture and a
// drop shadow that only the deck's blank cards switch on.
engine::Template MakeCardTemplate();
// The dark copy left where an unknown word lost its last card; it shrinks away.
engine::Template MakeBlackedOutCardTemplate();
// A card slot: translucent background, padlock, and a gentle pulse while it awaits a card.
engine::Template MakeCardSlotTemplate();

// Pictures of our own (sources in assets/art-src).
inline constexpr const char* kArtCardGlow = "card_glow";  // a soft rounded ring around a card

// Small building blocks shared by the card, row and deck templates.
namespace parts {
engine::Object* Node(const std::string& name, engine::Object* parent, engine::Vec2 size,
                     engine::Vec2 pos = {0, 0});
engine::Image* Picture(engine::Object* o, const std::string& sprite, engine::Color color,
                       bool raycastTarget = false);
engine::TextLabel* Label(engine::Object* o, const std::string& text, float size, engine::Color color,
                         engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// Stretches a child over its parent (anchors at the corners, no size of its own).
void Fill(engine::Object* o, engine::Vec2 inset = {0, 0});
// An unseen press target of this size centred on o, under o's other children.
engine::Object* Reach(engine::Object* o, engine::Vec2 size);
}  // namespace parts

}  // namespace content
