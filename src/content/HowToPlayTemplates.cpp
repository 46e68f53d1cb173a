/*
 * Builds the help screen: a card with one line per rule, each a small picture beside its text, and
 * a note on the keys below. BuildHowToPlayScreen walks a table of rules, and RuleLine lays out
 * each line and calls the rule's own stage function to fill the picture. Those functions assemble
 * real level templates through Card, Slot and Row, then set by hand the letters and states that
 * play would otherwise give them, so a change to a template shows here too.
 */
#include "content/HowToPlayTemplates.h"

#include <string>
#include <vector>

#include "cards/PlayerCardEmptySlot.h"
#include "content/BlackedOutCardLife.h"
#include "content/CardTemplates.h"
#include "content/DeckTemplates.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/MenuPanelKit.h"
#include "content/RowTemplates.h"
#include "engine/Object.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/Image.h"
#include "wordrow/IncompleteWordCounter.h"

namespace content {
namespace {

using engine::Object;
using engine::TextAnchor;
using engine::Vec2;

constexpr Vec2 kCardSize{1000, 1820};
constexpr Vec2 kStageSize{380, 220};
// The stage spans -430 to -50 and the text -35 to 435, which leaves 15 between them and keeps both
// within half of kRuleWidth, 435, on either side.
constexpr float kStageX = -240;
constexpr float kTextX = 200;
constexpr float kTextWidth = 470;
// A rule line holds its stage and its text and no more, so the card's edges stay clear.
constexpr float kRuleWidth = 870;
constexpr float kFirstRule = 560;  // from the card's centre
// Rules centre at 560, 320, 80, -160 and -400; stages 220 high leave 20 free between lines.
constexpr float kRuleStep = 240;
constexpr float kRuleTextSize = 40;
constexpr float kPieceScale = 0.6f;
// The level's own backdrop colour, so slots and badges read as they do in play.
constexpr engine::Color kStage = engine::Color::FromHex(0x3B3584);

constexpr const char* kDragOrTap =
    "Drag the card in your hand onto a row, or tap the row: the letter goes into its next slot.";
constexpr const char* kBlackout = "A letter that can no longer make a word is blacked out and taken away.";
constexpr const char* kTargets =
    "A full row that spells a word is collected. The badge counts each row's words: reach every target to win.";
constexpr const char* kJokers = "The joker card turns into the letter that best continues its row. Buy it with coins.";
constexpr const char* kExtraCards = "Deck used up? Buy extra cards with your coins and keep your words, or retry.";
constexpr const char* kKeys =
    "Keys: Esc pauses or goes back, F11 full screen, 1-8 put the card on that row, D draws, J buys the joker, "
    "U undoes, Tab or arrows and Enter press buttons.";

void Scale(Object* o, float s) { o->rect().localScale = {s, s, 1}; }

// Writes to the first label found below the piece, and leaves a piece without one as it is.
void SetLetter(Object* piece, const std::string& letter) {
    if (auto* label = piece->FindInDescendants<engine::TextLabel>()) label->text = letter;
}

// The pieces are the level's templates standing still: nothing of a level drives them here.
Object* Card(Object* parent, Vec2 pos, const std::string& letter) {
    Object* card = MakeCardTemplate().Instantiate(parent);
    card->rect().anchoredPosition = pos;
    SetLetter(card, letter);
    return card;
}
Object* Slot(Object* parent, Vec2 pos, bool awaitsCard) {
    Object* slot = MakeCardSlotTemplate().Instantiate(parent);
    slot->rect().anchoredPosition = pos;
    // Only the slot that awaits a card has this animator flag cleared; the others keep the state
    // their template gives them.
    if (awaitsCard)
        if (auto* animator = slot->GetComponent<engine::Animator>()) animator->SetBool(PlayerCardEmptySlot::Open(), false);
    return slot;
}

// A row of slots at the stage's centre, the given letters in the first ones.
Object* Row(Object* stage, const std::vector<std::string>& letters, int slots, float x = 0,
            float scale = kPieceScale) {
    Object* row = kit::Node("Row", stage, {x, 0}, {0, 0});
    Scale(row, scale);
    const float step = look::kSlotSize.x + look::kSlotSpacing;
    for (int i = 0; i < slots; ++i) {
        // Centres the row on its node: three slots lie at -step, 0 and step, four at -1.5, -0.5,
        // 0.5 and 1.5 steps.
        const Vec2 pos{(static_cast<float>(i) - static_cast<float>(slots - 1) / 2) * step, 0};
        // The awaiting slot is the one right after the last letter; a full row has none, since i
        // never reaches the number of letters.
        Slot(row, pos, i == static_cast<int>(letters.size()));
        if (i < static_cast<int>(letters.size())) Card(row, pos, letters[static_cast<size_t>(i)]);
    }
    return row;
}

void DragOrTapStage(Object* stage) {
    Object* row = Row(stage, {"T", "E"}, 3);
    // A child of the row, so it takes the row's scale of 0.6: 270, -110 comes out 162 right of and
    // 66 below the stage's centre.
    Object* hand = kit::Node("Hand", row, {270, -110}, {110, 130});
    kit::Picture(hand, look::kArtHand, look::kText)->preserveAspect = true;
}

void BlackoutStage(Object* stage) {
    Object* row = Row(stage, {"T", "E"}, 3);
    Object* dead = MakeBlackedOutCardTemplate().Instantiate(row);
    // One step right of the centre is the third of three slots, the one Row left without a card.
    dead->rect().anchoredPosition = {look::kSlotSize.x + look::kSlotSpacing, 0};
    // Held as it first shows, rather than shrinking away.
    if (auto* life = dead->GetComponent<BlackedOutCardLife>()) life->SetEnabled(false);
    SetLetter(dead, "Q");
}

void TargetsStage(Object* stage) {
    Object* counter = MakeWordCountTemplate().Instantiate(stage);
    counter->rect().anchoredPosition = {-120, 0};
    Scale(counter, 0.75f);
    if (auto* component = counter->GetComponent<IncompleteWordCounter>()) {
        // No row is passed in, so the count is put in by hand below; the label's "1/3" and the
        // ring's fill have to agree.
        component->Initialize(nullptr, look::kRowColors[0]);
        if (auto* label = component->textMesh.Get()) label->text = "1/3";
        if (auto* ring = component->progressImage.Get()) ring->fillAmount = 1.0f / 3;
    }
    // Smaller than the other rows and moved right, to leave room for the counter on the left.
    Row(stage, {"T", "E", "A"}, 3, 55, 0.5f);
}

void JokersStage(Object* stage) {
    Object* row = Row(stage, {"T", "E"}, 3);
    Object* joker = Card(row, {look::kSlotSize.x + look::kSlotSpacing, 0}, "");
    if (auto* picture = joker->FindChild("Joker")) {
        if (auto* image = picture->GetComponent<engine::Image>()) image->SetEnabled(true);
    }
}

void ExtraCardsStage(Object* stage) {
    Object* deck = kit::Node("Deck", stage, {-60, 0}, {0, 0});
    Scale(deck, kPieceScale);
    // Blank cards fanned under the backface, as the deck lies in a level.
    for (int i = 4; i >= 1; --i) {
        // Goes from the farthest card to the nearest, offsets 20, -20 down to 5, -5, and the
        // backface is added last at the deck's own centre.
        Object* blank = Card(deck, {static_cast<float>(i) * 5, static_cast<float>(-i) * 5}, "");
        if (auto* face = blank->FindChild("Face"))
            if (auto* hard = face->GetComponent<engine::DropShadow>()) hard->SetEnabled(true);
    }
    Object* back = MakeCardPackBackfaceTemplate().Instantiate(deck);
    // SetLetter serves for the backface's count here, showing a deck that has run out.
    SetLetter(back, "0");
    // Hangs on the stage rather than the deck, so the deck's scale does not shrink it.
    Object* extra = kit::Node("Extra", stage, {110, 0}, {170, 90});
    kit::Label(extra, "+5", look::kHeadingSize, look::kText);
}

// One rule as data. The text pointers are not owned, so they must point at strings that outlive
// the build, as the constants above do.
struct Rule {
    const char* name;
    void (*stage)(Object*);
    const char* text;
};

void RuleLine(Object* card, const Rule& rule, size_t index) {
    const float y = kFirstRule - static_cast<float>(index) * kRuleStep;
    Object* line = kit::Node(rule.name, card, {0, y}, {kRuleWidth, kStageSize.y});
    Object* stage = kit::Node("Stage", line, {kStageX, 0}, kStageSize);
    kit::Picture(stage, look::kArtPanel, kStage, true);
    // The stage function only adds children to the node it is given; place, size and background
    // are set here, alike for each rule.
    rule.stage(stage);
    auto* text = kit::Label(kit::Node("Text", line, {kTextX, 0}, {kTextWidth, kStageSize.y}), rule.text,
                            kRuleTextSize, look::kTextDark, TextAnchor::MiddleLeft);
    text->wrap = true;
}

Object* BuildHowToPlayScreen(Object* parent) {
    Object* root = menupanel::Root("HowToPlayScreen", parent);
    Object* card = menupanel::Card(root, kCardSize, "How to play");
    const Rule rules[] = {
        {"DragOrTap", &DragOrTapStage, kDragOrTap},     {"Blackout", &BlackoutStage, kBlackout},
        {"Targets", &TargetsStage, kTargets},           {"Jokers", &JokersStage, kJokers},
        {"ExtraCards", &ExtraCardsStage, kExtraCards},
    };
    for (size_t i = 0; i < std::size(rules); ++i) RuleLine(card, rules[i], i);
    // Takes the place of a sixth rule, raised by 30: 560 - 5 * 240 + 30 = -610. One more rule
    // would move the note to -850 and, at 150 high, its lower edge to -925, past the card's own at
    // -910.
    const float keysY = kFirstRule - static_cast<float>(std::size(rules)) * kRuleStep + 30;
    auto* keys = kit::Label(kit::Node("Keys", card, {0, keysY}, {kRuleWidth, 150}), kKeys, 36,
                            look::kTextOnPanelDim);
    keys->wrap = true;
    return root;
}

}  // namespace

engine::Template MakeHowToPlayScreenTemplate() { return {"HowToPlayScreen", &BuildHowToPlayScreen}; }

}  // namespace content
