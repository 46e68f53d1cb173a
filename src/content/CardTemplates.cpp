/*
 * Builds the object trees for a playable card, a blacked-out card and a card slot, and registers
 * their builders in the design data. The parts helpers wrap the level's UI kit, and the three
 * builders assemble children, pictures and animator states from them. WireCardTemplates stores the
 * templates in GameDesignData and then has the row and deck templates wired as well. Code that
 * instantiates a card, such as the deck's undo, reads design.cardPrefab, so the wiring has to come
 * first.
 */
#include "content/CardTemplates.h"

#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "content/DeckTemplates.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/RowTemplates.h"
#include "data/GameDesignData.h"
#include "effects/DestroySelfAfter.h"
#include "engine/Object.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/Image.h"

namespace content {

namespace parts {

// Size comes before position here, while kit::Node takes position first. Both are Vec2, so swapped
// arguments would still compile.
engine::Object* Node(const std::string& name, engine::Object* parent, engine::Vec2 size, engine::Vec2 pos) {
    return kit::Node(name, parent, pos, size);
}

engine::Image* Picture(engine::Object* o, const std::string& sprite, engine::Color color, bool raycastTarget) {
    auto* image = kit::Picture(o, sprite, color);
    image->raycastTarget = raycastTarget;
    return image;
}

engine::TextLabel* Label(engine::Object* o, const std::string& text, float size, engine::Color color,
                         engine::TextAnchor align) {
    // Card letters keep their size: one capital always fits its card.
    auto* label = kit::Label(o, text, size, color, align);
    label->bestFit = false;
    return label;
}

void Fill(engine::Object* o, engine::Vec2 inset) {
    kit::Fill(o);
    // The inset applies on both sides, hence the doubling: {8, 8} gives a sizeDelta of {-16, -16}.
    o->rect().sizeDelta = {-2 * inset.x, -2 * inset.y};
}

// The picture has alpha 0 but is a raycast target, so it widens the area that takes presses
// without being seen.
engine::Object* Reach(engine::Object* o, engine::Vec2 size) {
    engine::Object* reach = Node("Reach", o, size);
    Picture(reach, look::kArtWhite, look::kCardFace.WithAlpha(0), true);
    reach->SetAsFirstSibling();  // under everything else of it, so their own presses come first
    return reach;
}

}  // namespace parts

using namespace parts;

namespace {
constexpr engine::Vec2 kShadowOffset{0, -9};
constexpr engine::Vec2 kJokerSize{112, 112};
constexpr float kBlackedOutStays = 1.0f;    // seconds before it shrinks
constexpr float kBlackedOutShrinks = 0.35f;  // seconds of shrinking
constexpr float kPulseSeconds = 1.6f;

engine::Object* BuildCard(engine::Object* parent) {
    engine::Object* card = Node("Card", parent, look::kCardSize);
    // The soft shadow every card casts; the deck's blank cards add a harder one.
    engine::Object* shadow = Node("Shadow", card, look::kCardSize + engine::Vec2{16, 16}, kShadowOffset);
    Picture(shadow, look::kArtCardShadow, look::kCardShadow);
    engine::Object* face = Node("Face", card, {0, 0});
    Fill(face);
    Picture(face, look::kArtCard, look::kCardFace, true);
    auto* hardShadow = kit::Shadow(face, {4, -6}, {0.05f, 0.03f, 0.15f, 0.45f});
    // Switched off here, so a card starts with the soft shadow alone.
    hardShadow->SetEnabled(false);
    engine::Object* letter = Node("Letter", card, {0, 0});
    Fill(letter, {8, 8});
    Label(letter, "", look::kCardLetterSize, look::kCardLetter);
    engine::Object* joker = Node("Joker", card, kJokerSize);
    auto* jokerPicture = Picture(joker, look::kArtJoker, {1, 1, 1, 1});
    jokerPicture->preserveAspect = true;
    jokerPicture->SetEnabled(false);
    // PlayerCard has to sit on the root: the deck's undo calls GetComponent on the instantiated
    // object and gives up without it. DraggableCard is not part of the template; the undo adds it
    // itself.
    auto* playerCard = card->AddComponent<PlayerCard>();
    playerCard->jokerImage = jokerPicture;
    return card;
}

engine::Object* BuildBlackedOutCard(engine::Object* parent) {
    using P = engine::Animator::Property;
    engine::Object* card = Node("BlackedOutCard", parent, look::kCardSize);
    card->tag = "BlackedOutCard";
    Picture(card, look::kArtCard, look::kBlackedOutFace);
    engine::Object* letter = Node("Letter", card, {0, 0});
    Fill(letter, {8, 8});
    Label(letter, "", look::kCardLetterSize, look::kBlackedOutLetter);
    auto* animator = card->AddComponent<engine::Animator>();
    engine::Animator::State away;
    away.name = "ShrinkAway";
    // 1.0 + 0.35 = 1.35 seconds; the last key and the self-destruction below both take this value,
    // so the object goes as its scale reaches 0.
    away.length = kBlackedOutStays + kBlackedOutShrinks;
    away.tracks.push_back(
        {"", P::ScaleFactor, {{0, 1}, {0.08f, 1.06f}, {0.2f, 1}, {kBlackedOutStays, 1}, {away.length, 0}}});
    animator->states.push_back(away);
    animator->defaultState = away.name;
    card->AddComponent<DestroySelfAfter>()->seconds = away.length;
    return card;
}

engine::Object* BuildCardSlot(engine::Object* parent) {
    using P = engine::Animator::Property;
    engine::Object* slot = Node("CardSlot", parent, look::kSlotSize);
    // Half the row's spacing on each side: the gaps between a row's slots take presses too.
    Reach(slot, look::kSlotSize + engine::Vec2{look::kSlotSpacing, 0});
    engine::Object* background = Node("Background", slot, {0, 0});
    Fill(background);
    auto* bg = Picture(background, look::kArtSlot, look::kSlot, true);
    // The animator tracks below find "Pulse" and "Background" by these child names, so renaming a
    // child means changing its tracks too.
    engine::Object* pulse = Node("Pulse", slot, look::kSlotSize + engine::Vec2{22, 22});
    Picture(pulse, kArtCardGlow, look::kCardFace.WithAlpha(0));
    engine::Object* lock = Node("Lock", slot, {64, 76});
    auto* padlock = Picture(lock, look::kArtPadlock, look::kPadlock);
    padlock->preserveAspect = true;
    padlock->SetEnabled(false);

    auto* animator = slot->AddComponent<engine::Animator>();
    engine::Animator::State idle;
    idle.name = "Idle";
    idle.length = 0;
    // The single key at alpha 0 hides the glow again when the slot returns from AwaitCard.
    idle.tracks.push_back({"Pulse", P::GraphicAlpha, {{0, 0}}});
    engine::Animator::State waiting;
    waiting.name = "AwaitCard";
    waiting.length = kPulseSeconds;
    waiting.loop = true;
    // First and last keys are equal, so the loop restarts without a jump: 0.15 rises to 0.7 at 0.8
    // s and falls back by 1.6 s.
    waiting.tracks.push_back({"Pulse", P::GraphicAlpha, {{0, 0.15f}, {kPulseSeconds / 2, 0.7f}, {kPulseSeconds, 0.15f}}});
    waiting.tracks.push_back({"Background", P::ScaleFactor, {{0, 1}, {kPulseSeconds / 2, 1.035f}, {kPulseSeconds, 1}}});
    animator->states = {idle, waiting};
    animator->defaultState = idle.name;
    // "Open" is false only on the slot that awaits the next card.
    animator->transitions = {{PlayerCardEmptySlot::Open(), false, waiting.name},
                             {PlayerCardEmptySlot::Open(), true, idle.name}};

    auto* component = slot->AddComponent<PlayerCardEmptySlot>();
    component->bgImage = bg;
    component->lockImage = padlock;
    return slot;
}
}  // namespace

// Hands over the builder's address with a name, not a finished card.
engine::Template MakeCardTemplate() { return {"cardPrefab", &BuildCard}; }
engine::Template MakeBlackedOutCardTemplate() { return {"cardBlackedOutPrefab", &BuildBlackedOutCard}; }
engine::Template MakeCardSlotTemplate() { return {"cardSlotPrefab", &BuildCardSlot}; }

void WireCardTemplates(GameDesignData& design) {
    design.cardPrefab = MakeCardTemplate();
    design.cardBlackedOutPrefab = MakeBlackedOutCardTemplate();
    design.cardSlotPrefab = MakeCardSlotTemplate();
    WireRowTemplates(design);
    WireDeckTemplates(design);
}

}  // namespace content
