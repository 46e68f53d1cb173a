/*
 * Builds the archive's card: a page text, six day buttons and a pair of buttons for turning pages.
 * It makes the widgets and hands them to a DailyArchiveScreen component, which receives the
 * presses and is told at the end which day to start from. Day buttons report a slot on the page
 * rather than a date, so giving a slot its meaning is left to the screen.
 */
#include "content/DailyArchiveTemplate.h"

#include <string>

#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/MenuPanelKit.h"
#include "daily/DailyArchiveScreen.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 kCardSize{940, 1720};
constexpr Vec2 kDaySize{800, 120};
// Three days each side of the fold, so a sideways screen shows them in two columns.
constexpr float kDayY[] = {420, 280, 140, -100, -240, -380};
constexpr float kPageY = 570;
// The last day button ends at -380 - 60 = -440 and these begin at -540 + 60 = -480, which leaves
// 40 units between them.
constexpr float kTurnY = -540;
// Side by side within the days' width, so neither reaches nearer the card's edge than they do.
constexpr Vec2 kTurnSize{380, 120};
// 400 - 190 = 210, so the buttons reach from 20 to 400 on either side: 40 apart, with their outer
// edges level with the days'.
constexpr float kTurnX = kDaySize.x / 2 - kTurnSize.x / 2;

void DayButtons(Object* card, DailyArchiveScreen* screen) {
    engine::Ref<DailyArchiveScreen> ref = screen;
    int slot = 0;
    for (float y : kDayY) {
        // The slot is captured by value, so each button keeps its own number while the loop's
        // counter moves on.
        Object* day = kit::MakeButton("Day_" + std::to_string(slot), card, {0, y}, kDaySize, look::kArtSecondaryButton,
                                      look::kPanelInset, " ", look::kSmallSize, [ref, slot] {
                                          if (ref) ref->DayPressed(slot);
                                      });
        auto* label = day->FindInDescendants<engine::TextLabel>();
        label->color = look::kTextDark;
        label->bestFit = true;
        label->minFontSize = 36;
        // Button and label are appended together, so both lists share one index, the same number
        // that DayPressed receives. Changing the order of kDayY changes which slot sits where.
        screen->dayButtons.emplace_back(day);
        screen->dayLabels.emplace_back(label);
        ++slot;
    }
}

void TurnButtons(Object* card, DailyArchiveScreen* screen) {
    engine::Ref<DailyArchiveScreen> ref = screen;
    screen->newerButton = kit::MakeButton("NewerButton", card, {-kTurnX, kTurnY}, kTurnSize, look::kArtSecondaryButton,
                                          look::kPanelInset, "Newer", look::kSmallSize, [ref] {
                                              if (ref) ref->NewerPressed();
                                          });
    screen->olderButton = kit::MakeButton("OlderButton", card, {kTurnX, kTurnY}, kTurnSize, look::kArtSecondaryButton,
                                          look::kPanelInset, "Older", look::kSmallSize, [ref] {
                                              if (ref) ref->OlderPressed();
                                          });
    for (Object* b : {screen->newerButton.Get(), screen->olderButton.Get()})
        b->FindInDescendants<engine::TextLabel>()->color = look::kTextDark;
}

}  // namespace

Object* OpenDailyArchive(int32_t today) {
    Object* root = menupanel::Root("DailyArchiveScreen", nullptr);
    auto* screen = root->AddComponent<DailyArchiveScreen>();
    Object* card = menupanel::Card(root, kCardSize, "Archive");
    auto* page = kit::Label(kit::Node("Page", card, {0, kPageY}, {860, 90}), "", look::kSmallSize, look::kTextOnPanelDim);
    page->wrap = true;
    screen->pageText = page;
    DayButtons(card, screen);
    TurnButtons(card, screen);
    // This comes last because the page text, the day lists and the turn buttons must already be on
    // the screen component when it is asked to show a page.
    screen->ShowFrom(today);
    return root;
}

}  // namespace content
