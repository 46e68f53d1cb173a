#include "content/DailyTemplates.h"

#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "daily/DailyResultScreen.h"
#include "effects/EnableLerpScale.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 kCardSize{940, 1400};
constexpr float kTextWidth = 820;
constexpr int kSortOrder = 40;  // over the level, its finish effects and the save banner
constexpr Vec2 kButtonSize{400, 140};

engine::TextLabel* Line(Object* card, const char* name, float y, float height, float size, engine::Color color) {
    return kit::Label(kit::Node(name, card, {0, y}, {kTextWidth, height}), "", size, color);
}

Object* BuildScreen(Object* parent, bool closesToMenu) {
    Object* root = kit::CanvasRoot("DailyResultScreen", parent, kSortOrder);
    kit::Dim(root);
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

    screen->titleText = Line(card, "Title", 560, 130, look::kHeadingSize, look::kTextDark);
    screen->outcomeText = Line(card, "Outcome", 420, 120, look::kTitleSize, look::kTealText);
    screen->headlineText = Line(card, "Headline", 250, 170, look::kBodySize, look::kTextDark);
    screen->squaresRow = kit::Node("Squares", card, {0, 100}, {kTextWidth, 100});
    screen->statsText = Line(card, "Stats", -90, 200, look::kBodySize, look::kTextOnPanelDim);
    screen->copiedText = Line(card, "Copied", -250, 80, look::kSmallSize, look::kTealText);

    engine::Ref<DailyResultScreen> ref = screen;
    kit::MakeButton("CopyButton", card, {-220, -520}, kButtonSize, look::kArtPrimaryButton, look::kPrimaryButton,
                    "Share", look::kBodySize, [ref] {
                        if (ref) ref->CopyPressed();
                    });
    Object* menu = kit::MakeButton("MenuButton", card, {220, -520}, kButtonSize, look::kArtSecondaryButton,
                                   look::kPanelInset, closesToMenu ? "Menu" : "Back", look::kBodySize, [ref] {
                                       if (ref) ref->MenuPressed();
                                   });
    if (auto* caption = menu->FindInDescendants<engine::TextLabel>()) caption->color = look::kTextDark;
    return root;
}

}  // namespace

engine::Template MakeDailyResultTemplate() {
    return engine::Template("DailyResultScreen", [](Object* parent) { return BuildScreen(parent, true); });
}

Object* BuildDailyResultOverMenu(Object* parent) { return BuildScreen(parent, false); }

}  // namespace content
