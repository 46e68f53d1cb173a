/*
 * Builds the two deck objects, the card pack and its backface, and registers them as templates on
 * the design record. The pack is laid out around two anchor points, one for the stack and one for
 * the hand card, and the joker button, the undo button and the badge hang from those same points.
 * One PlayerCardPack component is at the centre: the buttons call it through a Ref, and it is
 * handed the objects it has to show, hide or fill. The buttons and the badge start inactive and
 * wait to be shown.
 */
#include "content/DeckTemplates.h"

#include "cards/PlayerCardPack.h"
#include "content/CardTemplates.h"
#include "content/EmptyDeckLook.h"
#include "content/Look.h"
#include "data/GameDesignData.h"
#include "engine/Object.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "ui/UI_HandStackBadge.h"
#include "ui/UI_JokerCostDisplayer.h"

namespace content {

using namespace parts;

namespace {
constexpr engine::Vec2 kPackSize{760, 400};
// Far enough apart that a hand stack at its widest (ten cards, 100 units) stays clear of
// the deck and its fanned blanks.
constexpr engine::Vec2 kStackAnchor{0.32f, 0.42f};
// On the 760 wide pack the anchors fall at 0.32 * 760 = 243.2 and 0.69 * 760 = 524.4, about 281
// units apart. Both share the height 0.42, so the stack and the hand card stay level.
constexpr engine::Vec2 kHandAnchor{0.69f, 0.42f};
constexpr engine::Vec2 kBadgeSize{72, 72};
constexpr engine::Vec2 kJokerButtonSize{230, 104};
// Used for both the joker and the undo button, which keeps them level with each other above their
// cards.
constexpr float kJokerButtonRise = 168;
constexpr engine::Vec2 kUndoButtonSize{260, 104};

// With both anchors on one point the object keeps its own size and its position is an offset from
// that point. Anchors set apart would stretch it with the parent.
void AnchorAt(engine::Object* o, engine::Vec2 anchor) { o->rect().anchorMin = o->rect().anchorMax = anchor; }

engine::Object* BuildJokerButton(engine::Object* pack, PlayerCardPack* component) {
    engine::Object* button = Node("JokerBuyButton", pack, kJokerButtonSize, {0, kJokerButtonRise});
    AnchorAt(button, kStackAnchor);
    auto* face = Picture(button, look::kArtSecondaryButton, look::kSecondaryButton, true);
    face->type = engine::Image::Type::Sliced;
    auto* click = button->AddComponent<engine::Button>();
    // The Ref is checked on each press, so a button that outlives its pack does nothing.
    click->onClick = [pack = engine::Ref<PlayerCardPack>(component)] {
        if (pack) pack->BuyJoker();
    };
    engine::Object* icon = Node("JokerIcon", button, {72, 72}, {-62, 0});
    Picture(icon, look::kArtJoker, {1, 1, 1, 1})->preserveAspect = true;
    engine::Object* coin = Node("Coin", button, {46, 46}, {6, 0});  // the price is in coins
    Picture(coin, look::kArtCoin, look::kCoin)->preserveAspect = true;
    engine::Object* price = Node("Price", button, {96, 70}, {64, 0});
    auto* label = Label(price, "", look::kSmallSize, look::kButtonText);
    // The price's length is not known here, so a long one may shrink to fit, but not below 24.
    label->bestFit = true;
    label->minFontSize = 24;
    auto* cost = price->AddComponent<UI_JokerCostDisplayer>();
    // The pack can be built without an installed design record; the displayer's designData is then
    // left as it was.
    if (GameDesignData::IsInstalled()) cost->designData = &GameDesignData::Get();
    button->SetActive(false);  // the deck shows it when few cards are left
    return button;
}

// Above the hand card, as the joker's is above the deck, and in its style: a word in place of
// the joker's picture, then the coin and the price.
engine::Object* BuildUndoButton(engine::Object* pack, PlayerCardPack* component) {
    // Wider than the joker's button, 260 against 230, because the word needs a 112 unit box where
    // the picture needs 72. The height is the same.
    engine::Object* button = Node("UndoButton", pack, kUndoButtonSize, {0, kJokerButtonRise});
    AnchorAt(button, kHandAnchor);
    auto* face = Picture(button, look::kArtSecondaryButton, look::kSecondaryButton, true);
    face->type = engine::Image::Type::Sliced;
    auto* click = button->AddComponent<engine::Button>();
    click->onClick = [pack = engine::Ref<PlayerCardPack>(component)] {
        if (pack) pack->UndoLastPlacement();
    };
    engine::Object* word = Node("Word", button, {112, 70}, {-62, 0});
    auto* wordLabel = Label(word, "Undo", look::kSmallSize, look::kButtonText);
    wordLabel->bestFit = true;
    wordLabel->minFontSize = 24;
    engine::Object* coin = Node("Coin", button, {46, 46}, {22, 0});
    Picture(coin, look::kArtCoin, look::kCoin)->preserveAspect = true;
    engine::Object* price = Node("Price", button, {80, 70}, {84, 0});
    auto* label = Label(price, "", look::kSmallSize, look::kButtonText);
    label->bestFit = true;
    label->minFontSize = 24;
    auto* cost = price->AddComponent<UI_JokerCostDisplayer>();
    // Makes the shared displayer show the undo price; the joker's button leaves this field at its
    // default.
    cost->price = &GameDesignData::undoPrice;
    if (GameDesignData::IsInstalled()) cost->designData = &GameDesignData::Get();
    button->SetActive(false);  // the deck shows it once there is a placement to take back
    return button;
}

// Sits on the hand card's top right corner, over the cards, letting presses through.
void BuildHandStackBadge(engine::Object* pack, PlayerCardPack* component) {
    // A quarter of the badge is 18 units, so its centre lies 18 inside the card's corner on both
    // axes. Its half size is 36, so it sticks out 18 past the edges.
    const engine::Vec2 corner = look::kCardSize / 2.0f - kBadgeSize / 4.0f;
    engine::Object* badge = Node("HandStackBadge", pack, kBadgeSize, corner);
    AnchorAt(badge, kHandAnchor);
    Picture(badge, look::kArtCircle, look::kSecondaryButton);
    engine::Object* count = Node("Count", badge, {0, 0});
    // The node has no size of its own; stretching it over the badge is what gives the label room.
    Fill(count, {8, 8});
    auto* label = Label(count, "", look::kSmallSize, look::kButtonText);
    label->bestFit = true;
    label->minFontSize = 24;
    // This component sits on the pack rather than on the badge, so switching the badge off does
    // not switch off what drives it.
    auto* shows = pack->AddComponent<UI_HandStackBadge>();
    shows->pack = component;
    shows->badge = badge;
    shows->countTextMesh = label;
    badge->SetActive(false);
}

engine::Object* BuildCardPack(engine::Object* parent) {
    engine::Object* pack = Node("CardPack", parent, kPackSize);
    // Added first because the press handlers and the builders below all need it.
    auto* component = pack->AddComponent<PlayerCardPack>();

    engine::Object* packPoint = Node("PackPoint", pack, look::kCardSize);
    AnchorAt(packPoint, kStackAnchor);
    // Pressing anywhere on the stack deals the next card.
    auto* press = packPoint->AddComponent<engine::Button>();
    press->onClick = [deck = engine::Ref<PlayerCardPack>(component)] {
        if (deck) deck->OnDeckPressed();
    };
    // A faint sheen; being the first child, the deck moves it over the stack it builds.
    engine::Object* sheen = Node("Sheen", packPoint, look::kCardSize);
    // The sheen is left out of raycasts by Picture's default, so it takes no presses meant for the
    // stack.
    Picture(sheen, look::kArtCard, {1, 1, 1, 0.07f});

    engine::Object* cardPoint = Node("CardPoint", pack, look::kCardSize);
    AnchorAt(cardPoint, kHandAnchor);

    auto* audio = pack->AddComponent<engine::AudioSource>();
    audio->clip = look::kClipDeckPressed;

    component->packPoint = packPoint;
    component->cardPoint = cardPoint;
    component->burnDeckAudio = audio;
    component->jokerBuyButton = BuildJokerButton(pack, component);
    component->undoButton = BuildUndoButton(pack, component);
    // Built after the card point, so the badge comes later among the pack's children than the
    // cards placed there.
    BuildHandStackBadge(pack, component);
    return pack;
}

engine::Object* BuildCardPackBackface(engine::Object* parent) {
    engine::Object* back = Node("Backface", parent, look::kCardSize);
    // The last argument makes the backface a raycast target, unlike the sheen.
    Picture(back, look::kArtDeckBack, {1, 1, 1, 1}, true);
    engine::Object* count = Node("Count", back, {0, 0});
    Fill(count, {14, 30});
    auto* label = Label(count, "", 72, look::kText);
    label->bestFit = true;
    label->minFontSize = 30;
    // It must share the object with the picture above, because it looks for the image on its own
    // object and remembers that sprite and colour as the full look.
    auto* empty = back->AddComponent<EmptyDeckLook>();
    empty->emptySprite = look::kArtSlot;
    empty->emptyColor = look::kSlot;
    return back;
}
}  // namespace

// Each template holds a builder function, so no deck object exists until one is made from it.
engine::Template MakeCardPackTemplate() { return {"cardPackPrefab", &BuildCardPack}; }
engine::Template MakeCardPackBackfaceTemplate() { return {"cardPackBackfacePrefab", &BuildCardPackBackface}; }

void WireDeckTemplates(GameDesignData& design) {
    design.cardPackPrefab = MakeCardPackTemplate();
    design.cardPackBackfacePrefab = MakeCardPackBackfaceTemplate();
}

}  // namespace content
