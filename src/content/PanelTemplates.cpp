/*
 * Builds the question card and the settings card on a frame the caller supplies, plus an address
 * entry screen opened from the settings. Buttons on the settings card call SettingsPanel methods
 * through a Ref, and the labels and switches made here are stored in that component so it can
 * update them. The settings rows are laid from the top down with one running height. Refresh runs
 * once they are all in place, and again when a server address is accepted.
 */
#include "content/PanelTemplates.h"

#include "content/LandscapeFrame.h"
#include "content/LandscapeFold.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/TutorialTemplates.h"
#include "effects/EnableLerpScale.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "online/OnlineSettings.h"
#include "content/MenuPanelKit.h"
#include "ui/AddressEntry.h"
#include "ui/MenuPanel.h"
#include "ui/SettingsPanel.h"

namespace content {

namespace {

using engine::Object;
using engine::TextAnchor;
using engine::Vec2;

constexpr Vec2 kSmallButton{120, 110};
constexpr Vec2 kSwitchSize{230, 110};
constexpr float kRowLabelX = -180;
constexpr float kControlX = 240;
// Distance between row centres, and also the height the card loses when the haptics row is left
// out.
constexpr float kSettingsRowStep = 134;

// Shared by both panels. The margin matters only to the landscape fit; the settings card, much the
// taller, passes a smaller one than the default.
Object* Card(const std::string& name, Object* frame, Vec2 size, Vec2 landscapeMargin = {80, 80}) {
    Object* card = kit::At(name, frame, {540, 960}, size);
    kit::Picture(card, look::kArtPopup, look::kPanel, true)->raycastTarget = true;
    kit::Shadow(card, {0, -16}, {0.02f, 0.01f, 0.1f, 0.45f});
    card->AddComponent<EnableLerpScale>()->duration = 0.18f;
    kit::Landscape(frame).FitWhile(card, landscapeMargin);
    return card;
}

// Callers here use the result without a null test, so pass only objects that carry a Button.
engine::Button* ButtonOf(Object* o) { return o->GetComponent<engine::Button>(); }

// The text doubles as the node's name. The box runs from -180 - 240 = -420 to 60, short of the
// switches, which start at 240 - 115 = 125. On the volume row the - button already starts at -60,
// so that label has to stay short.
void RowLabel(Object* card, float y, const std::string& text) {
    kit::Label(kit::Node(text, card, {kRowLabelX, y}, {480, 90}), text, look::kBodySize, look::kTextDark,
               TextAnchor::MiddleLeft);
}

// A button whose label says On or Off; the panel keeps label and face in step.
SettingsPanel::Switch MakeSwitch(Object* card, float y, const std::string& name, std::function<void()> onClick) {
    // The caption starts as Off whatever the setting is; the label and image returned below let
    // the panel show the real state.
    Object* button = kit::MakeButton(name, card, {kControlX, y}, kSwitchSize, look::kArtPrimaryButton,
                                     look::kPrimaryButton, SettingsPanel::kOff, look::kBodySize, std::move(onClick));
    return {button->FindInDescendants<engine::TextLabel>(), button->GetComponent<engine::Image>()};
}

// The server's address typed on the keyboard; OK keeps it and closes.
void OpenAddressEntry(engine::Ref<SettingsPanel> settings) {
    Object* root = menupanel::Root("AddressEntry", nullptr);
    auto* entry = root->AddComponent<AddressEntry>();
    Object* card = menupanel::Card(root, {940, 700}, "Server address");
    Object* field = kit::Node("Field", card, {0, 80}, {860, 110});
    kit::Picture(field, look::kArtPanel, look::kPanelInset, true);
    entry->typedText = kit::Label(kit::Node("Typed", field, {0, 0}, {820, 90}), "", 44, look::kTextDark);
    entry->typedText->bestFit = true;
    entry->typedText->minFontSize = 24;
    kit::Label(kit::Node("Hint", card, {0, -40}, {860, 60}), "Type the address, e.g. boards.example.org", 32,
               look::kTextOnPanelDim);
    engine::Ref<AddressEntry> ref = entry;
    engine::Ref<MenuPanel> panel = root->GetComponent<MenuPanel>();
    // The settings card may be gone by the time an address is accepted, so each Ref is tested on
    // its own. The address passed in is not used here; Refresh brings the settings card up to
    // date.
    entry->onAccepted = [panel, settings](const std::string&) {
        if (settings) settings->Refresh();
        if (panel) panel->Close();
    };
    kit::MakeButton("OkButton", card, {0, -200}, {420, 120}, look::kArtPrimaryButton, look::kPrimaryButton, "OK",
                    look::kHeadingSize, [ref] {
                        if (ref) ref->Submit();
                    });
    // Comes after the labels and onAccepted are set, so the entry starts with everything it works
    // on in place.
    entry->Begin(OnlineSettings::ServerUrl());
}

// A machine that cannot buzz (an iPhone's browser, most desktop ones) offers no switch.
bool OffersHaptics() {
    const engine::Haptics* haptics = engine::World().services().haptics.get();
    // A missing haptics service still counts as an offer; the switch is left out only when a
    // service exists and reports that it is not available.
    return !haptics || haptics->Available();
}

}  // namespace

// Both buttons only run their callbacks and nothing here hides the card, so that is up to the
// caller. No has the primary look as well as both key flags, so the look and the keys favour the
// same answer.
Object* MakeQuestionPanel(const std::string& name, Object* frame, const Question& q, std::function<void()> onYes,
                          std::function<void()> onNo) {
    Object* card = Card(name, frame, {920, 720});
    kit::Label(kit::Node("Title", card, {0, 230}, {840, 110}), q.title, look::kHeadingSize, look::kTextDark);
    kit::Label(kit::Node("Body", card, {0, 60}, {800, 180}), q.body, look::kBodySize, look::kTextOnPanelDim);
    kit::MakeButton("Yes", card, {-215, -200}, {390, 150}, look::kArtSecondaryButton, look::kSecondaryButton, q.yes, look::kBodySize, std::move(onYes));
    Object* no = kit::MakeButton("No", card, {215, -200}, {390, 150}, look::kArtPrimaryButton, look::kPrimaryButton, q.no,
                                 look::kBodySize, std::move(onNo));
    ButtonOf(no)->isCancel = true;
    ButtonOf(no)->isDefault = true;
    return card;
}

Object* MakeSettingsPanel(Object* frame, std::function<void()> back) {
    // A row left out takes its height off the card, half at each end, so the rows and the
    // way back stay as close as ever.
    const bool haptics = OffersHaptics();
    // Without haptics this is 134 and the card is 1606 high. As the card is centred, its top comes
    // down by 67 and its foot goes up by 67, so the title moves from 765 to 698 and Back from -745
    // to -678.
    const float shrink = haptics ? 0 : kSettingsRowStep;
    Object* card = Card("Settings", frame, {960, 1740 - shrink}, {20, 40});
    // Folded narrower than the card, so the switches keep their size on the short screen.
    auto* fold = card->AddComponent<LandscapeFold>();
    fold->columnWidth = 900;
    fold->margin = 45;
    fold->gap = 20;
    auto* panel = card->AddComponent<SettingsPanel>();
    panel->back = std::move(back);
    engine::Ref<SettingsPanel> p = panel;
    // Turns a SettingsPanel method into a click handler. The handler holds copies of the Ref and
    // the method pointer, so it can outlast this function, and it does nothing once the panel is
    // gone.
    auto call = [p](void (SettingsPanel::*what)()) {
        return [p, what] {
            if (p) (p.Get()->*what)();
        };
    };
    kit::Label(kit::Node("Title", card, {0, 765 - shrink / 2}, {840, 120}), "Settings", look::kTitleSize,
               look::kTextDark);

    // Centre of the current row. Each row uses y and then steps it down, so the order of the
    // blocks below is the order on the card. With haptics the rows run from 610 down to 610 - 8 *
    // 134 = -462.
    float y = 610 - shrink / 2;
    RowLabel(card, y, "Sound");
    // The value between - and + has room for "100%" with a gap on each side; the + ends
    // where the switches below end.
    kit::MakeButton("VolumeDown", card, {kControlX - 240, y}, kSmallButton, look::kArtPrimaryButton, look::kPrimaryButton,
                    "-", look::kHeadingSize, call(&SettingsPanel::VolumeDown));
    panel->volumeLabel = kit::Label(kit::Node("Volume", card, {kControlX - 90, y}, {150, 90}), "", look::kBodySize,
                                    look::kTextDark);
    kit::MakeButton("VolumeUp", card, {kControlX + 60, y}, kSmallButton, look::kArtPrimaryButton, look::kPrimaryButton,
                    "+", look::kHeadingSize, call(&SettingsPanel::VolumeUp));
    y -= kSettingsRowStep;
    // When this row is skipped, panel->haptics gets no label or image from here, so SettingsPanel
    // has to cope without them. Leaving y alone lets the next row take the place.
    if (haptics) {
        RowLabel(card, y, "Haptics");
        panel->haptics = MakeSwitch(card, y, "Haptics", call(&SettingsPanel::ToggleHaptics));
        y -= kSettingsRowStep;
    }
    RowLabel(card, y, "Reduce motion");
    panel->reduceMotion = MakeSwitch(card, y, "ReduceMotion", call(&SettingsPanel::ToggleReduceMotion));
    y -= kSettingsRowStep;
    RowLabel(card, y, "Colour-safe rows");
    panel->colourSafeRows = MakeSwitch(card, y, "ColourSafeRows", call(&SettingsPanel::ToggleColourSafeRows));
    y -= kSettingsRowStep;
    RowLabel(card, y, "Fullscreen");
    panel->fullscreen = MakeSwitch(card, y, "Fullscreen", call(&SettingsPanel::ToggleFullscreen));
    y -= kSettingsRowStep;
    RowLabel(card, y, "Show hints again");
    Object* reset = kit::MakeButton("ResetHints", card, {kControlX, y}, kSwitchSize, look::kArtPrimaryButton,
                                    look::kPrimaryButton, SettingsPanel::kReset, look::kBodySize,
                                    call(&SettingsPanel::ResetHintsPressed));
    panel->resetHintsLabel = reset->FindInDescendants<engine::TextLabel>();
    // The panel is handed the function that does the reset, while the button goes through
    // ResetHintsPressed.
    panel->resetHints = &ResetHints;
    y -= kSettingsRowStep;
    RowLabel(card, y, "Online leaderboard");
    panel->online = MakeSwitch(card, y, "OnlineLeaderboard", call(&SettingsPanel::ToggleOnline));
    y -= kSettingsRowStep;
    // The address entry is built without a parent, so it gets the Ref rather than a plain pointer
    // to a card it may outlast.
    panel->editServer = [p] { OpenAddressEntry(p); };
    Object* server = kit::MakeButton("ServerAddress", card, {0, y}, {860, 110}, look::kArtSecondaryButton,
                                     look::kPanelInset, SettingsPanel::kNoServer, 36, call(&SettingsPanel::ServerPressed));
    panel->serverLabel = server->FindInDescendants<engine::TextLabel>();
    panel->serverLabel->color = look::kTextDark;
    panel->serverLabel->bestFit = true;
    panel->serverLabel->minFontSize = 22;
    y -= kSettingsRowStep;
    Object* remove = kit::MakeButton("DeleteOnlineRuns", card, {0, y}, {860, 110}, look::kArtSecondaryButton,
                                     look::kPanelInset, SettingsPanel::kDelete, 36,
                                     call(&SettingsPanel::DeleteOnlineRunsPressed));
    panel->deleteLabel = remove->FindInDescendants<engine::TextLabel>();
    panel->deleteLabel->color = look::kTextDark;
    // Placed 85 below the last row instead of a full step: the note's top is then at y - 55, just
    // where the button above it ends.
    panel->onlineNote = kit::Label(kit::Node("OnlineNote", card, {0, y - 85}, {860, 60}), "", 30, look::kTextOnPanelDim);

    Object* done = kit::MakeButton("Back", card, {0, -745 + shrink / 2}, look::kSecondaryButtonSize, look::kArtPrimaryButton,
                                   look::kPrimaryButton, "Back", look::kHeadingSize, call(&SettingsPanel::BackPressed));
    ButtonOf(done)->isCancel = true;
    // Has to come last. Until it runs, the volume label is empty and the switches all read Off.
    panel->Refresh();
    return card;
}

}  // namespace content
