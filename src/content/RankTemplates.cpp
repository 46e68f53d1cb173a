/*
 * Builds the rank panel as one tree of objects: the picture with its glow and ring on the left,
 * the texts and progress bar on the right, then the description bubble and the new-rank badge.
 * MakeRankPanel makes the parts through the helpers here and hands pointers to them to a
 * RankProgress component on the panel. The animations are plain data whose tracks name child
 * nodes, so a name in a track and the name given to its node must change together. Positions are
 * offsets from the centre of the parent.
 */
#include "content/RankTemplates.h"

#include <string>

#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "data/GameDesignData.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "ui/RankProgress.h"

namespace content {
namespace {

using engine::Object;
using kit::Label;
using kit::Node;
using kit::Picture;
using engine::Vec2;

constexpr Vec2 kPanelSize{880, 300};
constexpr Vec2 kBubbleSize{880, 130};

// The bubble's centre seen from the panel's centre: half of both heights, then a gap of 24. With
// 300 and 130 that is -215 - 24 = -239, which puts the bubble's top edge at -174, below the
// panel's bottom edge at -150.
float DescriptionOffset() { return -(kPanelSize.y + kBubbleSize.y) / 2 - 24; }

engine::Slider* Bar(Object* panel) {
    Object* bar = Node("ProgressBar", panel, {130, -40}, {560, 44});
    Picture(bar, look::kArtBarBack, look::kTextOnPanelDim.WithAlpha(0.22f), true);
    Object* fill = Node("Fill", bar, {0, 0}, {0, 0});
    // The fill hangs on the bar's left edge at full height with no width of its own. Its pivot
    // lies on that edge too, so width it gains extends to the right.
    fill->rect().anchorMin = {0, 0};
    fill->rect().anchorMax = {0, 1};
    fill->rect().pivot = {0, 0.5f};
    Picture(fill, look::kArtBarFill, look::kBarFill, true);
    Object* handle = Node("Handle", bar, {0, 0}, {58, 58});
    Picture(handle, look::kArtHandle, look::kBarFill);
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    return slider;
}

// A wobble with a small swell; it ends where it began.
engine::Animator::State ShakeState() {
    using P = engine::Animator::Property;
    engine::Animator::State s;
    s.name = "Shake";
    s.length = 0.55f;
    s.tracks.push_back({"", P::RotationZ,
                        {{0, 0}, {0.07f, -3.5f}, {0.15f, 3.5f}, {0.24f, -2.5f}, {0.33f, 2.5f}, {0.43f, -1}, {0.55f, 0}}});
    // Both tracks have their last key at 0.55, the state's length, on the rest values 0 and 1.
    // Keep the three times equal, or the panel may stop tilted or swollen.
    s.tracks.push_back({"", P::ScaleFactor, {{0, 1}, {0.15f, 1.06f}, {0.55f, 1}}});
    return s;
}

// A new rank: the panel swells and settles, the picture pops inside a flash of light with a
// ring spreading from it, and the "New rank!" tag springs out.
engine::Animator::State RankUpState() {
    using P = engine::Animator::Property;
    engine::Animator::State s;
    s.name = RankProgress::kRankUpState;
    // Covers the slowest tracks, the glow's, which end at 0.8; the panel and the picture are back
    // at scale 1 by 0.6 and the badge by 0.35. A longer track needs a longer state.
    s.length = 0.8f;
    s.tracks.push_back({"", P::ScaleFactor, {{0, 1}, {0.12f, 1.1f}, {0.3f, 0.97f}, {0.45f, 1.02f}, {0.6f, 1}}});
    s.tracks.push_back({"RankPicture", P::ScaleFactor, {{0, 1}, {0.15f, 1.35f}, {0.4f, 0.95f}, {0.6f, 1}}});
    // Glow and ring begin and end at alpha 0, the value MakeRankPanel builds them with, so neither
    // shows before or after this state.
    s.tracks.push_back({"RankGlow", P::GraphicAlpha, {{0, 0}, {0.1f, 0.9f}, {0.8f, 0}}});
    s.tracks.push_back({"RankGlow", P::ScaleFactor, {{0, 0.6f}, {0.8f, 1.5f}}});
    s.tracks.push_back({"RankRing", P::GraphicAlpha, {{0, 0}, {0.05f, 1}, {0.7f, 0}}});
    s.tracks.push_back({"RankRing", P::ScaleFactor, {{0, 0.9f}, {0.7f, 2.4f}}});
    s.tracks.push_back({"NewRankBadge", P::ScaleFactor, {{0, 0.2f}, {0.2f, 1.2f}, {0.35f, 1}}});
    return s;
}

Object* NewRankBadge(Object* panel) {
    // Straddles the panel's top edge: the edge is at 150 and the badge reaches from 112 to 184.
    Object* badge = Node("NewRankBadge", panel, {300, 148}, {250, 72});
    Picture(badge, look::kArtPanel, look::kSecondaryButton, true);
    kit::Shadow(badge, {0, -6});
    Label(Node("Text", badge, {0, 2}, {220, 60}), RankProgress::kNewRank, 38, look::kButtonText);
    return badge;
}

Object* DescriptionBubble(Object* panel, engine::Color face) {
    float y = DescriptionOffset();
    Object* bubble = Node("Description", panel, {0, y}, kBubbleSize);
    Picture(bubble, look::kArtPanel, face, true);
    Object* text = Node("DescriptionText", bubble, {0, 0}, kBubbleSize - Vec2{80, 30});
    Label(text, "", look::kSmallSize, look::kTextDark)->wrap = true;
    return bubble;
}

}  // namespace

engine::Vec2 RankPanelSize() { return kPanelSize; }
// Works out as 239 + 65 - 150 = 154, the bubble's height plus the gap. It shares DescriptionOffset
// with the bubble, so room reserved by a layout follows when the bubble moves.
float RankDescriptionDrop() { return -DescriptionOffset() + kBubbleSize.y / 2 - kPanelSize.y / 2; }

Object* MakeRankPanel(Object* parent, RankPanelStyle style) {
    const bool onLight = style == RankPanelStyle::OnLight;
    const engine::Color face = onLight ? look::kPanelInset : look::kPanel;
    const engine::Color bubbleFace = onLight ? look::kText : look::kPanelInset;
    // Stays open until the function returns, so the whole tree and the RankProgress fields are set
    // inside it.
    engine::Engine::BuildScope scope;
    Object* panel = Node("RankPanel", parent, {0, 0}, kPanelSize);
    Picture(panel, look::kArtPanel, face, true);
    kit::Shadow(panel, {0, -10});

    // Behind the picture, lit only for a new rank.
    Object* glow = Node("RankGlow", panel, {-290, 0}, {290, 290});
    Picture(glow, look::kArtCircle, look::kBarFill.WithAlpha(0));
    Object* ring = Node("RankRing", panel, {-290, 0}, {240, 240});
    Picture(ring, look::kArtRing, look::kBarFill.WithAlpha(0));
    Object* picture = Node("RankPicture", panel, {-290, 0}, {220, 220});
    auto* rankImage = Picture(picture, "rank_1", look::kText);
    rankImage->preserveAspect = true;

    // The texts and the bar share centre 130 and width 560, so they line up at -150 on the left
    // and 410 on the right.
    Object* caption = Node("Caption", panel, {130, 95}, {560, 50});
    Label(caption, "YOUR RANK", look::kSmallSize * 0.8f, look::kTextOnPanelDim, engine::TextAnchor::MiddleLeft);
    Object* name = Node("RankName", panel, {130, 35}, {560, 80});
    auto* nameText = Label(name, "", look::kHeadingSize * 0.85f, look::kTextDark, engine::TextAnchor::MiddleLeft);
    auto* slider = Bar(panel);
    Object* progress = Node("ProgressText", panel, {130, -100}, {560, 56});
    auto* progressText = Label(progress, "", look::kSmallSize, look::kTextOnPanelDim, engine::TextAnchor::MiddleLeft);

    Object* description = DescriptionBubble(panel, bubbleFace);
    Object* badge = NewRankBadge(panel);

    auto* anim = panel->AddComponent<engine::Animator>();
    anim->states.push_back(ShakeState());
    anim->states.push_back(RankUpState());
    auto* audio = panel->AddComponent<engine::AudioSource>();
    audio->clip = look::kClipRankUp;

    auto* rank = panel->AddComponent<RankProgress>();
    // The panel can be built before a design record is installed; RankProgress then gets a null
    // pointer.
    rank->designData = GameDesignData::IsInstalled() ? &GameDesignData::Get() : nullptr;
    rank->rankImage = rankImage;
    rank->descriptionContainer = description;
    rank->nameTextMesh = nameText;
    rank->progressTextMesh = progressText;
    rank->progressSlider = slider;
    rank->rankUpAudio = audio;
    rank->newRankBadge = badge;
    rank->particleScale = 2.2f;
    rank->particleColors.assign(look::kRowColors.begin(), look::kRowColors.end());
    return panel;
}

}  // namespace content
