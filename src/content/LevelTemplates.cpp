#include "content/LevelTemplates.h"

#include "content/ConfettiBurst.h"
#include "content/FadeCleanup.h"
#include "content/FloatingTextLife.h"
#include "content/PauseTemplates.h"
#include "content/PlaySoundOnStart.h"
#include "content/TargetIntroText.h"
#include "content/LandscapeFrame.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/RowStack.h"
#include "content/ScreenTemplates.h"
#include "content/Wiring.h"
#include "data/GameDesignData.h"
#include "effects/DestroySelfAfter.h"
#include "effects/EnableLerpScale.h"
#include "flow/CurrentLevel.h"
#include "flow/GameCanvas.h"
#include "flow/LevelKeys.h"
#include "engine/Engine.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextOutline.h"
#include "ui/PauseMenu.h"
#include "ui/TargetIntroCanvas.h"
#include "ui/UI_CurrencyDisplayer.h"
#include "ui/UI_CurrentLevelDisplayer.h"
#include "ui/UI_FloatingText.h"
#include "ui/UI_LevelProgressDisplayer.h"

namespace content {
namespace {

using engine::Object;
using engine::TextAnchor;
using engine::Vec2;
using P = engine::Animator::Property;

// A round control between the level number and the coins: the same level again, from its
// start, after a question when words have been collected.
void BuildRestartControl(Object* frame, PauseMenu* pause) {
    // The band is measured from the frame's bottom, but a button is placed from its parent's
    // centre, hence the 960, half the frame's height. The x of 62 likewise means 602 from the
    // left, so the button spans 547 to 657 and ends just short of the coin pill, which starts at
    // 670.
    const float y = look::kTopBarBand.Centre() - 960;
    Object* button = kit::MakeButton("Restart", frame, {62, y}, {110, 110}, look::kArtCircle, look::kTopBar, "", 0,
                                     [pause = engine::Ref<PauseMenu>(pause)] {
                                         // The menu is held through a Ref and tested at each
                                         // press, so a press without a menu does nothing.
                                         if (pause) pause->AskBeforeRestart();
                                     });
    Object* icon = kit::Node("Icon", button, {0, 0}, {64, 64});
    kit::Picture(icon, "restart", look::kText)->preserveAspect = true;
}

void BuildTopBar(Object* frame) {
    const float y = look::kTopBarBand.Centre();
    Object* levelPill = kit::At("LevelPill", frame, {230, y}, {380, 110});
    kit::Picture(levelPill, look::kArtPanel, look::kTopBar, true);
    Object* levelText = kit::Node("LevelNumber", levelPill, {0, 2}, {340, 90});
    kit::Label(levelText, "Level", 62, look::kText);
    // The trailing space keeps the word and the number apart.
    levelText->AddComponent<UI_CurrentLevelDisplayer>()->prefix = "Level ";

    Object* currencyPill = kit::At("CurrencyPill", frame, {850, y}, {360, 110});
    kit::Picture(currencyPill, look::kArtPanel, look::kTopBar, true);
    Object* coin = kit::Node("Coin", currencyPill, {-122, 0}, {84, 84});
    kit::Picture(coin, look::kArtCoin, {1, 1, 1, 1})->preserveAspect = true;
    Object* value = kit::Node("Value", currencyPill, {36, 2}, {220, 90});
    auto* label = kit::Label(value, "0", 62, look::kText, TextAnchor::MiddleRight);
    // The coins this level has collected, not saved until it is won: a badge on the pill's
    // corner, apart from what the player holds.
    Object* pending = kit::Node("Pending", currencyPill, {118, -62}, {136, 56});
    // The pill reaches 180 right and 55 down from its centre; the badge spans 50 to 186 and -34 to
    // -90, so it hangs over the lower right corner.
    kit::Picture(pending, look::kArtPanel, look::kCoin, true);
    kit::Label(pending, "", 40, look::kTextDark);
    // Hidden from the start, so that no empty badge shows before there is something to count.
    pending->SetActive(false);
    auto* counter = currencyPill->AddComponent<UI_CurrencyDisplayer>();
    // Points at the installed design data, so GameDesignData::Install has to come before a level
    // is built.
    counter->designData = &GameDesignData::Get();
    counter->valueTextMesh = label;
    counter->pendingTextMesh = pending->GetComponent<engine::TextLabel>();
}

// The bar and, as a sibling drawn above the rows, the displayer that feedback texts hang
// under; texts that fly land on the handle, which lies outside the displayer, so a new
// feedback text never replaces one still on its way.
Object* BuildProgress(Object* frame) {
    const float y = look::kProgressBand.Centre();
    Object* bar = kit::At("ProgressBar", frame, {540, y}, {look::kProgressBarWidth, look::kProgressBarHeight});
    kit::Picture(bar, look::kArtBarBack, look::kBarBack, true);
    // Pinned to the bar's left edge over its full height. The -12 makes it that much lower than
    // the bar, 6 units at the top and 6 at the bottom, and the left pivot makes it widen to the
    // right only.
    Object* fill = kit::Node("Fill", bar, {0, 0}, {0, -12});
    fill->rect().anchorMin = {0, 0};
    fill->rect().anchorMax = {0, 1};
    fill->rect().pivot = {0, 0.5f};
    kit::Picture(fill, look::kArtBarFill, look::kBarFill, true);
    Object* handle = kit::Node("Handle", bar, {0, 0}, {104, 104});
    kit::Picture(handle, look::kArtHandle, {1, 1, 1, 1})->preserveAspect = true;
    Object* star = kit::Node("Star", handle, {0, 0}, {58, 58});
    kit::Picture(star, look::kArtStar, look::kBarFill)->preserveAspect = true;
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;

    // Placed at the bar's own centre but kept apart from it, so that BuildLevel can raise the
    // displayer above the rows without raising the bar as well.
    Object* displayerObject = kit::At("ProgressDisplayer", frame, {540, y}, {look::kProgressBarWidth, 120});
    auto* displayer = displayerObject->AddComponent<UI_LevelProgressDisplayer>();
    displayer->handlePoint = handle;
    displayer->progressSlider = slider;
    return displayerObject;
}

// Shown for a second at the start of every level after the first. It lies over the first
// row, so while it is up it takes every tap itself; it is gone before play begins in earnest.
void BuildTargetIntro(Object* frame) {
    constexpr float kShownSeconds = 1.0f;
    Object* intro = kit::Node("TargetIntro", frame, {0, 0}, {0, 0});
    kit::Fill(intro);
    Object* overlay = kit::Node("Overlay", intro, {0, 0}, {0, 0});
    kit::Fill(overlay);
    Object* blocker = kit::Node("TapBlocker", overlay, {0, 0}, {0, 0});
    kit::Fill(blocker);
    // Alpha 0 keeps the blocker out of sight while it still catches taps. The flag has to be set
    // here because kit::Picture turns it off.
    kit::Picture(blocker, look::kArtWhite, {1, 1, 1, 0})->raycastTarget = true;
    Object* banner = kit::At("Banner", overlay, {540, 1080}, {900, 300});
    // The banner lets taps through, so they land on the blocker beneath it.
    banner->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    kit::Picture(banner, look::kArtPopup, look::kPanel, true);
    kit::Shadow(banner);
    Object* target = kit::Node("Target", banner, {0, 40}, {800, 120});
    auto* targetLabel = kit::Label(target, "", 96, look::kTextDark);
    Object* cards = kit::Node("Cards", banner, {0, -70}, {800, 80});
    auto* cardsLabel = kit::Label(cards, "", 56, look::kTextOnPanelDim);
    auto* text = banner->AddComponent<TargetIntroText>();
    // TargetIntroCanvas below is given these same two labels, so a change to either one affects
    // both components.
    text->targetLabel = targetLabel;
    text->cardsLabel = cardsLabel;

    auto* animator = banner->AddComponent<engine::Animator>();
    engine::Animator::State show;
    show.name = "Show";
    show.length = kShownSeconds;
    // Fades in by 0.12 s, holds until 0.75 s and is gone at 1 s. Meanwhile the scale goes from 0.7
    // past full size to 1.06 at 0.15 s and settles at 1 by 0.25 s.
    show.tracks.push_back({"", P::CanvasGroupAlpha, {{0, 0}, {0.12f, 1}, {0.75f, 1}, {kShownSeconds, 0}}});
    show.tracks.push_back({"", P::ScaleFactor, {{0, 0.7f}, {0.15f, 1.06f}, {0.25f, 1}}});
    animator->states.push_back(show);
    animator->defaultState = "Show";
    // Shares its time with the animation, so the overlay goes just as the banner has faded out.
    // Only the overlay and its tap blocker are removed; the outer object with TargetIntroCanvas
    // stays.
    overlay->AddComponent<DestroySelfAfter>()->seconds = kShownSeconds;

    auto* intros = intro->AddComponent<TargetIntroCanvas>();
    // The container is the overlay, the very part that is removed after its second.
    intros->container = overlay;
    intros->targetScoreTextMesh = targetLabel;
    intros->cardsAmountTextMesh = cardsLabel;
}

// On a wide screen: the top bar keeps the top, with the progress bar between the level
// number and the round controls; the rows take the left and centre, the deck, the hand and
// their buttons the right. The rows choose their scale again for the new room.
void ArrangeForLandscape(Object* frame, RowStack* stack) {
    // A little larger than in portrait, so they still take a finger where notches shrink the screen.
    constexpr Vec2 kRoundControl{124, 124};
    const Vec2 size = look::kLandscapeReference;
    const float barY = size.y - 70;
    const Vec2 centre = size / 2.0f;
    auto& layout = kit::Landscape(frame).Widen();
    layout.Move(frame->FindChild("LevelPill"), {230, barY});
    layout.Move(frame->FindChild("ProgressBar"), {815, barY}, {700, look::kProgressBarHeight});
    layout.Move(frame->FindChild("ProgressDisplayer"), {815, barY}, {700, 120});
    layout.Move(frame->FindChild("Pause"), Vec2{1235, barY} - centre, kRoundControl);
    layout.Move(frame->FindChild("Restart"), Vec2{1365, barY} - centre, kRoundControl);
    layout.Move(frame->FindChild("CurrencyPill"), {size.x - 190, barY});
    layout.Move(frame->FindChild("Rows"), {530, 400}, {1020, 700});
    layout.Move(frame->FindChild("Deck"), {1410, 350}, {760, look::kDeckBand.Height()});
    if (Object* intro = frame->FindChild("TargetIntro"))
        if (Object* overlay = intro->FindChild("Overlay")) layout.Move(overlay->FindChild("Banner"), {530, 480});
    layout.onTurned = [stack = engine::Ref<RowStack>(stack)](bool) {
        if (stack) stack->Refit();
    };
}

Object* BuildLevel(Object* parent) {
    Object* root = engine::World().CreateObject("Level", parent);
    auto* level = root->AddComponent<CurrentLevel>();

    Object* canvasRoot = kit::CanvasRoot("GameCanvas", root, 0);
    canvasRoot->AddComponent<GameCanvas>();
    canvasRoot->AddComponent<LevelKeys>();
    // While a hint has the game clock stopped, nothing in the level takes a tap or a drag.
    canvasRoot->AddComponent<engine::CanvasGroup>()->interactableWhileClockStopped = false;
    Object* frame = kit::Frame(canvasRoot);

    PauseMenu* pause = BuildPauseOverlay(root);
    BuildTopBar(frame);
    BuildPauseControl(frame, pause);
    BuildRestartControl(frame, pause);
    Object* displayer = BuildProgress(frame);

    Object* rows = kit::At("Rows", frame, {540, (look::kRowsBand.bottom + 1300) / 2},
                           {1040, 1300 - look::kRowsBand.bottom});
    auto* stack = rows->AddComponent<RowStack>();
    stack->rowHeight = look::kCardSize.y;
    stack->spacing = look::kRowGap;
    stack->minSpacing = look::kRowGap * look::kRowCaptionLeastScale;
    Object* deck = kit::At("Deck", frame, {540, look::kDeckBand.Centre()}, {1080, look::kDeckBand.Height()});
    stack->matchScale = deck;
    level->incompleteWordsPoint = rows;
    level->cardPackPoint = deck;

    // Feedback texts hang under the displayer; drawn after the rows and the deck.
    displayer->SetSiblingIndex(static_cast<int>(frame->ChildCount()) - 1);
    BuildTargetIntro(frame);
    ArrangeForLandscape(frame, stack);
    return root;
}

Object* BuildFade(Object* parent) {
    Object* root = kit::CanvasRoot("Fade", parent, 100);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // The cover fills the screen on the topmost of these canvases; without this it would swallow
    // taps even when fully clear.
    group->blocksRaycasts = false;
    Object* cover = kit::Node("Cover", root, {0, 0}, {0, 0});
    kit::Fill(cover);
    kit::Picture(cover, look::kArtWhite, look::kFade);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->useRealTime = true;  // a stopped game clock must not leave the screen dark
    // The names describe the scene, not the cover: "FadeIn" takes the cover from opaque to clear,
    // "FadeOut" from clear to opaque, each in 0.45 s.
    engine::Animator::State in{"FadeIn", 0.45f, false, {{"", P::CanvasGroupAlpha, {{0, 1}, {0.45f, 0}}}}};
    engine::Animator::State out{"FadeOut", 0.45f, false, {{"", P::CanvasGroupAlpha, {{0, 0}, {0.45f, 1}}}}};
    animator->states = {in, out};
    root->AddComponent<FadeCleanup>();
    return root;
}

Object* BuildWinParticles(Object* parent) {
    Object* root = kit::CanvasRoot("WinParticles", parent, 40);
    root->AddComponent<ConfettiBurst>();
    root->AddComponent<engine::AudioSource>()->clip = look::kClipLevelWon;
    root->AddComponent<PlaySoundOnStart>();
    // Between the rows and the deck, so the last word stays in sight; on a wide screen over
    // the deck, beside the rows.
    Object* frame = kit::Frame(root);
    Object* banner = kit::Node("Banner", frame, {0, -435}, {900, 200});
    kit::Landscape(frame).Widen().Move(banner, {450, -100});
    kit::Picture(banner, look::kArtRibbon, look::kBarFill, true);
    banner->AddComponent<EnableLerpScale>()->duration = 0.3f;
    Object* text = kit::Node("Text", banner, {0, 10}, {740, 124});
    kit::Label(text, "Level Complete!", 84, look::kTextDark);
    return root;
}

// HintClearOfFeedback reads this through FloatingTextSize(): half the height, 75 units before
// scaling, goes into the distance hints keep from the feedback line. A taller text therefore
// pushes hints further away.
constexpr Vec2 kFloatingTextSize{900, 150};

Object* BuildFloatingText(Object* parent) {
    Object* root = kit::Node("FloatingText", parent, {0, 0}, kFloatingTextSize);
    // The label has to be on the root itself: FloatingTextLife looks for it on its own object when
    // it fades the text.
    auto* label = kit::Label(root, "", look::kFeedbackSize, look::kText);
    kit::Shadow(root, {0, -6}, {0.05f, 0.03f, 0.15f, 0.55f});
    auto* outline = root->AddComponent<engine::TextOutline>();
    outline->effectColor = look::kTextOutline;
    outline->width = 5;
    auto* text = root->AddComponent<UI_FloatingText>();
    text->textMesh = label;
    // At its start this asks the UI_FloatingText on the same object whether the text flies, so the
    // two belong together. Without that component the text would count as one that drifts and
    // fades.
    root->AddComponent<FloatingTextLife>();
    return root;
}

}  // namespace

engine::Template MakeLevelTemplate() { return {"Level", &BuildLevel}; }
engine::Template MakeFadeCanvasTemplate() { return {"FadeCanvas", &BuildFade}; }
engine::Template MakeWinParticlesTemplate() { return {"WinParticles", &BuildWinParticles}; }
engine::Template MakeFloatingTextTemplate() { return {"FloatingText", &BuildFloatingText}; }
engine::Vec2 FloatingTextSize() { return kFloatingTextSize; }

// Only names and builder functions are stored here; the objects are made when a template is
// instantiated. PrepareGame calls this on its own copy of the data, before it looks for templates
// left unwired.
void WireLevelTemplates(GameDesignData& design) {
    design.levelPrefab = MakeLevelTemplate();
    design.fadeCanvasPrefab = MakeFadeCanvasTemplate();
    design.winGameParticlesPrefab = MakeWinParticlesTemplate();
    design.floatingTextUIPrefab = MakeFloatingTextTemplate();
    design.finishCanvasPrefab = MakeFinishCanvasTemplate();
    design.wordFoundPrefab = MakeWordFoundTemplate();
    design.gameOverCanvasPrefab = MakeGameOverCanvasTemplate();
}

}  // namespace content
