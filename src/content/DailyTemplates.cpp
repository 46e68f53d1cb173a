/*
 * Builds the daily's result screen once for two uses: as a template shown over the finished level,
 * and directly over the menu for a day already played. BuildScreen creates the canvas, the card,
 * the empty text lines and the buttons, and stores what must change later on a DailyResultScreen
 * component. The buttons call back into that component through a Ref, and two of them open further
 * screens after lowering this one's sort order.
 */
#include "content/DailyTemplates.h"

#include <functional>
#include <utility>

#include "content/DailyArchiveTemplate.h"
#include "content/DailyBoardTemplate.h"
#include "content/LandscapeFold.h"
#include "content/LandscapeFrame.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/MenuPanelKit.h"
#include "daily/DailyDate.h"
#include "daily/DailyResultScreen.h"
#include "effects/EnableLerpScale.h"
#include "engine/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 kCardSize{940, 1400};
constexpr float kTextWidth = 820;
constexpr int kSortOrder = 40;  // over the level, its finish effects and the save banner
// The buttons sit in pairs at x = -205 and 205. With a half width of 185 that leaves 40 units
// between the two and puts their outer edges at 390, inside the card's 470.
constexpr Vec2 kButtonSize{370, 140};
constexpr Vec2 kSmallButtonSize{370, 120};
constexpr float kButtonsY = -560;
// This row spans -460 to -340 and the larger one below starts at -490, so 30 units separate them.
constexpr float kSmallButtonsY = -400;

// A screen opened from the result (its leaderboard, the archive) goes over it: the result
// steps behind the menu's screens, still over the level it ended.
void StepBehind(DailyResultScreen* screen) {
    // The order drops from 40 to five below the menu panels', so a panel opened next covers the
    // result. Nothing here raises it again when that panel closes.
    if (auto* canvas = screen->object().GetComponent<engine::Canvas>()) canvas->sortOrder = menupanel::kSortOrder - 5;
}

Object* SecondaryButton(Object* card, const char* name, Vec2 at, Vec2 size, const char* text, std::function<void()> pressed) {
    Object* button = kit::MakeButton(name, card, at, size, look::kArtSecondaryButton, look::kPanelInset, text,
                                     look::kBodySize, std::move(pressed));
    if (auto* caption = button->FindInDescendants<engine::TextLabel>()) caption->color = look::kTextDark;
    return button;
}

// The component must be alive here, as its leaderboard button is stored through the Ref unchecked.
// The callbacks do check, because a press may arrive after the screen is gone.
void WaysOn(Object* card, engine::Ref<DailyResultScreen> ref) {
    ref->leaderboardButton = SecondaryButton(card, "LeaderboardButton", {-205, kSmallButtonsY}, kSmallButtonSize, "Leaderboard", [ref] {
        if (!ref) return;
        StepBehind(ref.Get());
        OpenDailyBoard(ref->Result());
    });
    SecondaryButton(card, "ArchiveButton", {205, kSmallButtonsY}, kSmallButtonSize, "Archive", [ref] {
        if (!ref) return;
        StepBehind(ref.Get());
        // The archive opens at the device's current day, not at the date of the result on show.
        OpenDailyArchive(DailyDate::LocalToday());
    });
}

// The line starts empty; the caller keeps the label on the screen component so that its text can
// be set later.
engine::TextLabel* Line(Object* card, const char* name, float y, float height, float size, engine::Color color) {
    return kit::Label(kit::Node(name, card, {0, y}, {kTextWidth, height}), "", size, color);
}

// The flag is stored on the component and also picks the last button's caption: "Menu" when the
// screen goes on to the menu, "Back" when it only closes.
Object* BuildScreen(Object* parent, bool closesToMenu) {
    Object* root = kit::CanvasRoot("DailyResultScreen", parent, kSortOrder);
    kit::Dim(root);
    // Added before the card's contents, since the labels and the squares row are stored on it and
    // the buttons capture it.
    auto* screen = root->AddComponent<DailyResultScreen>();
    screen->closesToMenu = closesToMenu;
    screen->squareSprite = look::kArtCard;
    screen->rowDoneColor = look::kPrimaryButton;
    screen->rowShortColor = look::kBlackedOutFace;
    screen->wonColor = look::kTealText;
    screen->lostColor = look::kLossText;

    Object* frame = kit::Frame(root);
    Object* card = kit::At("Card", frame, look::kReference / 2.0f, kCardSize);
    kit::Picture(card, look::kArtPopup, look::kPanel, true)->raycastTarget = true;
    kit::Shadow(card, {0, -16}, {0.02f, 0.01f, 0.1f, 0.45f});
    card->AddComponent<EnableLerpScale>();
    // On a short wide screen the result folds into two columns (how it went; the counts and
    // the ways on), as the menu's screens do, so its texts and buttons keep their size.
    auto* fold = card->AddComponent<LandscapeFold>();
    // 940 - 80 = 860, which still holds the 820 wide texts with 20 units to spare on each side.
    fold->columnWidth = kCardSize.x - 80;
    fold->gap = 20;
    fold->leastButtonHeight = 120;
    fold->inset = 20;
    kit::Landscape(frame).FitWhile(card, {40, 40});

    screen->titleText = Line(card, "Title", 560, 130, look::kHeadingSize, look::kTextDark);
    screen->outcomeText = Line(card, "Outcome", 420, 120, look::kTitleSize, look::kTealText);
    screen->headlineText = Line(card, "Headline", 250, 170, look::kBodySize, look::kTextDark);
    screen->squaresRow = kit::Node("Squares", card, {0, 100}, {kTextWidth, 100});
    screen->statsText = Line(card, "Stats", -90, 200, look::kBodySize, look::kTextOnPanelDim);
    screen->copiedText = Line(card, "Copied", -250, 80, look::kSmallSize, look::kTealText);

    engine::Ref<DailyResultScreen> ref = screen;
    kit::MakeButton("CopyButton", card, {-205, kButtonsY}, kButtonSize, look::kArtPrimaryButton, look::kPrimaryButton,
                    "Share", look::kBodySize, [ref] {
                        if (ref) ref->CopyPressed();
                    });
    SecondaryButton(card, "MenuButton", {205, kButtonsY}, kButtonSize, closesToMenu ? "Menu" : "Back", [ref] {
        if (ref) ref->MenuPressed();
    });
    WaysOn(card, ref);
    return root;
}

}  // namespace

engine::Template MakeDailyResultTemplate() {
    // The lambda fixes the flag, since a template's builder takes only the parent. Nothing is
    // built until the template is used.
    return engine::Template("DailyResultScreen", [](Object* parent) { return BuildScreen(parent, true); });
}

Object* BuildDailyResultOverMenu(Object* parent) { return BuildScreen(parent, false); }

}  // namespace content
