/*
 * Builds the shell that menu screens fill with their own controls: a dimmed canvas root carrying a
 * MenuPanel, then a card with a title and a Back button. Root comes first, because Card looks up
 * the MenuPanel on the root it is given and hands it to the Back button. Callers put their content
 * on the returned card, between title and button, with positions measured from the card's centre.
 */
#include "content/MenuPanelKit.h"

#include "content/LandscapeFrame.h"
#include "content/LandscapeFold.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "effects/EnableLerpScale.h"
#include "engine/widgets/Button.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "ui/MenuPanel.h"

namespace content::menupanel {

using engine::Object;
using engine::Vec2;

namespace {
constexpr float kTitleBand = 150;
constexpr float kEdge = 60;
}  // namespace

Object* Root(const std::string& name, Object* parent) {
    Object* root = kit::CanvasRoot(name, parent, kSortOrder);
    root->AddComponent<MenuPanel>();
    kit::Dim(root);
    return root;
}

Object* Card(Object* root, Vec2 size, const std::string& title) {
    Object* frame = kit::Frame(root);
    Object* card = kit::At("Card", frame, look::kReference / 2.0f, size);
    kit::Picture(card, look::kArtPopup, look::kPanel, true)->raycastTarget = true;
    kit::Shadow(card, {0, -16}, {0.02f, 0.01f, 0.1f, 0.45f});
    card->AddComponent<EnableLerpScale>();
    auto* fold = card->AddComponent<LandscapeFold>();
    fold->columnWidth = size.x - 80;
    fold->margin = 45;
    fold->gap = 20;
    fold->leastButtonHeight = 120;
    fold->inset = 40;
    kit::Landscape(frame).FitWhile(card, {40, 40});

    // Centre of the title band above the card's centre; a card 1480 high puts it at 740 - 60 - 75
    // = 605.
    const float top = size.y / 2 - kEdge - kTitleBand / 2;
    kit::Label(kit::Node("Title", card, {0, top}, {size.x - 2 * kEdge, kTitleBand}), title, look::kTitleSize,
               look::kTextDark);

    // Held as a Ref and tested on each press, so a late press on Back does nothing.
    engine::Ref<MenuPanel> panel = root->GetComponent<MenuPanel>();
    const float foot = -size.y / 2 + kEdge + look::kSecondaryButtonSize.y / 2;
    Object* back = kit::MakeButton("BackButton", card, {0, foot}, look::kSecondaryButtonSize, look::kArtPrimaryButton,
                                   look::kPrimaryButton, kBack, look::kHeadingSize, [panel] {
                                       if (panel) panel->Close();
                                   });
    back->GetComponent<engine::Button>()->isCancel = true;  // Escape is the way back
    return card;
}

}  // namespace content::menupanel
