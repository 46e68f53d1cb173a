/*
 * Builds two practice screens: the result card shown over a level, and the level select opened
 * from the menu. The first is handed out as a template that names BuildResult as its build
 * function; the second is built at once on the shared menu panel shell. In both, the labels and
 * stars are stored in the screen's component for it to fill, and presses go back to it through a
 * Ref. The level select needs its slots, page text and turn buttons in place before ShowFrom runs.
 */
#include "content/PracticeTemplates.h"

#include <string>

#include "content/LandscapeFold.h"
#include "content/LandscapeFrame.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/MenuPanelKit.h"
#include "effects/EnableLerpScale.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "ui/LevelSelectScreen.h"
#include "ui/PracticeResultScreen.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;

constexpr int kResultSortOrder = 40;  // over the level and its finish effects, as the daily's
constexpr Vec2 kResultCardSize{940, 1200};
constexpr Vec2 kSelectCardSize{940, 1720};
constexpr Vec2 kLevelSize{240, 200};
constexpr float kLevelX[] = {-270, 0, 270};
// Two rows each side of the fold, so a sideways screen shows them in two columns.
constexpr float kLevelY[] = {440, 210, -110, -340};
constexpr float kPageY = 600;
constexpr float kTurnY = -560;
constexpr Vec2 kTurnSize{400, 120};
// Three stars of this size span 2 * 62.4 + 52 = 176.8, which fits inside a level button 240 wide.
constexpr float kStar = 52;

// Makes three stars in a row centred on the parent, all in the off colour, and returns their
// images so the screen can recolour them. Centres lie 1.2 sizes apart: a size of 90 puts them at
// -108, 0 and 108.
std::array<engine::Ref<engine::Image>, 3> Stars(Object* parent, float y, float size, engine::Color off) {
    std::array<engine::Ref<engine::Image>, 3> stars;
    for (int i = 0; i < 3; ++i) {
        Object* star = kit::Node("Star_" + std::to_string(i), parent, {static_cast<float>(i - 1) * size * 1.2f, y}, {size, size});
        stars[static_cast<size_t>(i)] = kit::Picture(star, look::kArtStar, off);
    }
    return stars;
}

// The caption is recoloured after the button is made, and a button without a label is left as it
// is.
Object* SecondaryButton(Object* card, const std::string& name, Vec2 at, Vec2 size, const std::string& text, float textSize,
                        std::function<void()> pressed) {
    Object* b = kit::MakeButton(name, card, at, size, look::kArtSecondaryButton, look::kPanelInset, text, textSize,
                                std::move(pressed));
    if (auto* caption = b->FindInDescendants<engine::TextLabel>()) caption->color = look::kTextDark;
    return b;
}

Object* BuildResult(Object* parent) {
    Object* root = kit::CanvasRoot("PracticeResultScreen", parent, kResultSortOrder);
    kit::Dim(root);
    auto* screen = root->AddComponent<PracticeResultScreen>();
    Object* frame = kit::Frame(root);
    Object* card = kit::At("Card", frame, look::kReference / 2.0f, kResultCardSize);
    kit::Picture(card, look::kArtPopup, look::kPanel, true)->raycastTarget = true;
    kit::Shadow(card, {0, -16}, {0.02f, 0.01f, 0.1f, 0.45f});
    card->AddComponent<EnableLerpScale>();
    auto* fold = card->AddComponent<LandscapeFold>();
    fold->columnWidth = kResultCardSize.x - 80;
    fold->margin = 70;  // its buttons side by side keep clear of the card picture's border
    fold->gap = 20;
    fold->leastButtonHeight = 120;
    fold->inset = 20;
    kit::Landscape(frame).FitWhile(card, {40, 40});

    // Makes an empty line of text for the screen to fill. A width of 820 on the 940 wide card
    // leaves 60 free at each side.
    auto line = [card](const char* name, float y, float h, float size, engine::Color color) {
        return kit::Label(kit::Node(name, card, {0, y}, {820, h}), "", size, color);
    };
    screen->titleText = line("Title", 470, 120, look::kHeadingSize, look::kTextDark);
    screen->outcomeText = line("Outcome", 330, 120, look::kTitleSize, look::kTealText);
    screen->detailText = line("Detail", 190, 90, look::kBodySize, look::kTextDark);
    // The off colour is read from the component, so the stars can be made only after it has been
    // added.
    screen->stars = Stars(card, -200, 90, screen->starMissing);
    screen->bestText = line("Best", -310, 70, look::kBodySize, look::kTextOnPanelDim);
    engine::Ref<PracticeResultScreen> ref = screen;
    kit::MakeButton("AgainButton", card, {-220, -450}, {400, 130}, look::kArtPrimaryButton, look::kPrimaryButton,
                    "Again", look::kBodySize, [ref] {
                        if (ref) ref->AgainPressed();
                    });
    SecondaryButton(card, "MenuButton", {220, -450}, {400, 130}, "Menu", look::kBodySize, [ref] {
        if (ref) ref->MenuPressed();
    });
    return root;
}

// Numbers the slots along each row and then down, so the button at x = 0, y = 210 is slot 4. A
// button reports its slot and not a level, which leaves it to the screen to decide which level a
// slot stands for. The push and the count advance together, so slots[n] is the button that reports
// n.
void LevelButtons(Object* card, LevelSelectScreen* screen) {
    engine::Ref<LevelSelectScreen> ref = screen;
    int slot = 0;
    for (float y : kLevelY)
        for (float x : kLevelX) {
            Object* b = SecondaryButton(card, "Level_" + std::to_string(slot), {x, y}, kLevelSize, " ", look::kHeadingSize,
                                        [ref, slot] {
                                            // slot was copied into the callback, so the later
                                            // ++slot does not change what this button reports.
                                            if (ref) ref->LevelPressed(slot);
                                        });
            LevelSelectScreen::Slot s;
            s.button = b;
            // Used on the next line without a null test, so the button must have a label. Moving
            // it up by 30 makes room for the stars at -55.
            s.label = b->FindInDescendants<engine::TextLabel>();
            s.label->rect().anchoredPosition = {0, 30};
            s.stars = Stars(b, -55, kStar, screen->starMissing);
            screen->slots.push_back(s);
            ++slot;
        }
}

}  // namespace

engine::Template MakePracticeResultTemplate() { return {"PracticeResultScreen", &BuildResult}; }

Object* OpenLevelSelect() {
    Object* root = menupanel::Root("LevelSelectScreen", nullptr);
    auto* screen = root->AddComponent<LevelSelectScreen>();
    Object* card = menupanel::Card(root, kSelectCardSize, "Levels");
    screen->pageText = kit::Label(kit::Node("Page", card, {0, kPageY}, {860, 70}), "", look::kSmallSize, look::kTextOnPanelDim);
    LevelButtons(card, screen);
    engine::Ref<LevelSelectScreen> ref = screen;
    screen->previousButton = SecondaryButton(card, "PreviousButton", {-220, kTurnY}, kTurnSize, "Previous", look::kSmallSize, [ref] {
        if (ref) ref->PreviousPressed();
    });
    screen->nextButton = SecondaryButton(card, "NextButton", {220, kTurnY}, kTurnSize, "Next", look::kSmallSize, [ref] {
        if (ref) ref->NextPressed();
    });
    screen->ShowFrom();
    return root;
}

}  // namespace content
