#include "content/MeaningCardTemplate.h"

#include "content/LandscapeFrame.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/MeaningCard.h"

namespace content {

namespace {
using engine::Object;

// Room for the longest first clause of a gloss (about 300 letters) at a size still read
// on the smallest window.
constexpr MeaningGlossBox kGloss{800, 370, 50, 36};
constexpr engine::Vec2 kCardSize{900, 640};
}  // namespace

MeaningGlossBox MeaningCardGlossBox() { return kGloss; }

MeaningCard* MakeMeaningCard(Object* root) {
    Object* catcher = kit::Node("MeaningCard", root, {0, 0}, {0, 0});
    kit::Fill(catcher);
    kit::Picture(catcher, look::kArtWhite, look::kMeaningDim)->raycastTarget = true;
    auto* meaning = catcher->AddComponent<MeaningCard>();
    engine::Ref<MeaningCard> card = meaning;
    auto* closer = catcher->AddComponent<engine::Button>();
    closer->onClick = [card] {
        if (card) card->Close();
    };
    closer->isCancel = true;  // Escape closes it as a tap beside the card does
    Object* frame = kit::Frame(catcher);
    Object* panel = kit::At("Card", frame, {540, 640}, kCardSize);
    kit::Picture(panel, look::kArtPopup, look::kPanel, true)->raycastTarget = true;
    kit::Shadow(panel, {0, -16}, {0.02f, 0.01f, 0.1f, 0.45f});
    panel->AddComponent<engine::Button>();  // a tap on the card itself keeps it open
    kit::Landscape(frame).FitWhile(panel);
    const float top = kCardSize.y / 2;
    meaning->wordLabel =
        kit::Label(kit::Node("Word", panel, {0, top - 85}, {800, 96}), "", look::kHeadingSize, look::kTextDark);
    meaning->partOfSpeechLabel = kit::Label(kit::Node("PartOfSpeech", panel, {0, top - 160}, {800, 56}), "",
                                            look::kSmallSize, look::kTextOnPanelDim);
    Object* glossBox = kit::Node("Meaning", panel, {0, top - 205 - kGloss.height / 2}, {kGloss.width, kGloss.height});
    // From the top, so a short gloss sits under its part of speech as a long one does.
    auto* gloss = kit::Label(glossBox, "", kGloss.fontSize, look::kTextDark, engine::TextAnchor::UpperCenter);
    gloss->wrap = true;
    gloss->bestFit = true;
    gloss->minFontSize = kGloss.minFontSize;
    meaning->meaningLabel = gloss;
    catcher->SetActive(false);
    return meaning;
}

}  // namespace content
