/*
 * Builds the objects a word row is made of and puts their templates on the design record.
 * WireRowTemplates is the way in: it fills the single prefab fields, then makes one complete sign
 * for each key, with a colour and a width that follow from the key's position. The templates hold
 * builder functions, so wiring creates no objects; a builder makes its object under the parent it
 * is given. Each builder also hands the parts it made to the component that drives them.
 */
#include "content/RowTemplates.h"

#include <algorithm>

#include "cards/TouchableRow.h"
#include "content/CardTemplates.h"
#include "content/LevelTemplates.h"
#include "content/Look.h"
#include "data/GameDesignData.h"
#include "effects/EnableLerpScale.h"
#include "engine/Object.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/HorizontalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "wordrow/BlackoutHint.h"
#include "engine/widgets/TextOutline.h"
#include "wordrow/CardCollectable.h"
#include "wordrow/CardNail.h"
#include "wordrow/CollectWordParticles.h"
#include "wordrow/IncompleteWord.h"
#include "wordrow/IncompleteWordCounter.h"

namespace content {

using namespace parts;

namespace {
constexpr engine::Vec2 kRowSize{1000, 200};
constexpr engine::Vec2 kNailSize{26, 26};
constexpr int kParticles = 10;
constexpr engine::Vec2 kParticleSize{18, 18};
constexpr float kSignHeight = 120;
const char* const kCompleteText = "Complete!";

// The row is made empty, without counter or slots. Its layout only sets how children added later
// are spaced and centred.
engine::Object* BuildIncompleteWord(engine::Object* parent) {
    engine::Object* row = Node("WordRow", parent, kRowSize);
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = look::kSlotSpacing;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* word = row->AddComponent<IncompleteWord>();
    row->AddComponent<TouchableRow>();
    auto* placed = row->AddComponent<engine::AudioSource>();
    placed->clip = look::kClipCardPlaced;
    placed->volume = 0.8f;
    word->placeCardAudio = placed;
    // A second AudioSource on the same object. Looking the component up by type could not tell the
    // two apart, so each is handed to IncompleteWord by pointer.
    auto* collected = row->AddComponent<engine::AudioSource>();
    collected->clip = look::kClipWordCollected;
    word->collectWordAudio = collected;
    auto* hint = row->AddComponent<BlackoutHint>();
    hint->fontSize = look::kSmallSize;
    hint->outlineColor = look::kTextOutline;
    // Half the height of a floating text, measured from its centre, so the hint follows when
    // FloatingTextSize changes.
    hint->feedbackHalfHeight = FloatingTextSize().y / 2;
    return row;
}

engine::Object* BuildWordCount(engine::Object* parent) {
    engine::Object* counter = Node("WordCounter", parent, look::kCounterSize);
    // A press on the counter or beside it is a press on its row.
    Reach(counter, {look::kCounterSize.x + look::kSlotSpacing, look::kSlotSize.y});
    Picture(counter, look::kArtBadge, look::kBarBack);
    engine::Object* ring = Node("Ring", counter, {0, 0});
    Fill(ring, {4, 4});
    auto* fill = Picture(ring, look::kArtRing, {1, 1, 1, 1});
    fill->fillMethod = engine::Image::FillMethod::Radial360;
    fill->fillOrigin = 2;  // from the top, clockwise
    // An empty ring goes with the "0/0" label; both are starting values, and the counter component
    // receives the label and the ring below.
    fill->fillAmount = 0;
    engine::Object* count = Node("Count", counter, {0, 0});
    Fill(count, {14, 14});
    auto* label = Label(count, "0/0", look::kSmallSize, look::kText);
    // A longer count such as "10/12" may shrink to stay inside the ring, but not below size 24.
    label->bestFit = true;
    label->minFontSize = 24;
    auto* component = counter->AddComponent<IncompleteWordCounter>();
    component->textMesh = label;
    component->progressImage = fill;
    return counter;
}

engine::Object* BuildCardNail(engine::Object* parent) {
    engine::Object* nail = Node("Nail", parent, kNailSize);
    // Pinned just under the card's top edge, clear of tall capitals (the pivot sits above the
    // nail, so centring it on the card keeps it there).
    nail->rect().anchorMin = nail->rect().anchorMax = {0.5f, 1.0f};
    // A pivot above 1 lies outside the nail: 1.3 x 26 = 33.8 from its bottom edge, or 7.8 above
    // its top. With the pivot on the card's top edge, the nail therefore starts 7.8 units below
    // that edge.
    nail->rect().pivot = {0.5f, 1.3f};
    Picture(nail, look::kArtNail, look::kNail);
    nail->AddComponent<CardNail>();
    return nail;
}

engine::Object* BuildCardCollectable(engine::Object* parent) {
    // 34 larger than the card in both directions, so centred on it the glow shows 17 units on each
    // side.
    engine::Object* marker = Node("CollectMarker", parent, look::kCardSize + engine::Vec2{34, 34});
    auto* glow = Picture(marker, kArtCardGlow, {1, 1, 1, 1});
    auto* component = marker->AddComponent<CardCollectable>();
    component->glowImage = glow;
    auto* grow = marker->AddComponent<EnableLerpScale>();
    grow->duration = 0.2f;
    return marker;
}

engine::Object* BuildCollectWordParticles(engine::Object* parent) {
    engine::Object* burst = Node("CollectParticles", parent, look::kCardSize);
    for (int i = 0; i < kParticles; ++i) {
        engine::Object* piece = Node("Square" + std::to_string(i), burst, kParticleSize);
        Picture(piece, look::kArtParticle, {1, 1, 1, 1});
    }
    // Added last, when all the squares are already children of the burst.
    burst->AddComponent<CollectWordParticles>();
    return burst;
}

// The rules lay the sign's rectangle over the middle of the row, as wide as its slots; the
// band itself covers only the slots after the first, so the row's first letter stays in
// sight beside it.
engine::Object* BuildCompleteSign(engine::Object* parent, const std::string& style, engine::Color color,
                                  int rowLength) {
    // The width of three cards is only a starting size. The band takes its own width from the row
    // length, not from this rectangle.
    engine::Object* sign = Node("CompleteSign", parent, {look::kCardSize.x * 3, kSignHeight});
    const float pitch = look::kSlotSize.x + look::kSlotSpacing;
    // A row of n letters leaves n - 1 slots to cover, which is n - 2 pitches and one last slot.
    // For 5 letters that is 3 pitches plus a slot, so four slots and the three gaps between them.
    // The lower limit of 1 keeps the band at least two slots wide.
    const float covered = static_cast<float>(std::max(1, rowLength - 2)) * pitch + look::kSlotSize.x;
    // Leaving out the first slot moves the middle of the rest right by half a pitch, whatever the
    // row's length.
    engine::Object* band = Node("Band", sign, {covered, kSignHeight}, {pitch / 2, 0});
    const bool ribbon = style == "ribbon";
    auto* picture = Picture(band, ribbon ? look::kArtRibbon : look::kArtCard, color);
    picture->type = engine::Image::Type::Sliced;
    engine::Object* text = Node("Text", band, {0, 0});
    Fill(text, {40, 10});
    auto* label = Label(text, kCompleteText, look::kHeadingSize, look::kText);
    label->bestFit = true;
    label->minFontSize = 40;
    // Ringed as the floating texts are, so it reads on every row colour, the light ones too.
    auto* outline = text->AddComponent<engine::TextOutline>();
    outline->effectColor = look::kTextOutline;
    outline->width = 5;
    sign->AddComponent<EnableLerpScale>()->duration = 0.3f;
    return sign;
}
}  // namespace

engine::Template MakeIncompleteWordTemplate() { return {"incompleteWordPrefab", &BuildIncompleteWord}; }
engine::Template MakeWordCountTemplate() { return {"wordCountPrefab", &BuildWordCount}; }
engine::Template MakeCardNailTemplate() { return {"cardNailPrefab", &BuildCardNail}; }
engine::Template MakeCardCollectableTemplate() { return {"cardCollectablePrefab", &BuildCardCollectable}; }
engine::Template MakeCollectWordParticlesTemplate() {
    return {"collectWordParticlesPrefab", &BuildCollectWordParticles};
}

// The list decides which styles are accepted, while BuildCompleteSign tests only for "ribbon". A
// style added here alone would be drawn like "banner". The list is built on the first call, and
// the returned reference stays valid.
const std::vector<std::string>& CompleteSignStyles() {
    static const std::vector<std::string> styles = {"ribbon", "banner"};
    return styles;
}

engine::Template MakeCompleteSignTemplate(const std::string& style, engine::Color rowColor, int rowLength) {
    const auto& styles = CompleteSignStyles();
    if (std::find(styles.begin(), styles.end(), style) == styles.end()) return {};
    // The captures are copies, because the template may be run long after the caller's arguments
    // are gone.
    return {"completeSign_" + style, [style, rowColor, rowLength](engine::Object* parent) {
                return BuildCompleteSign(parent, style, rowColor, rowLength);
            }};
}

void WireRowTemplates(GameDesignData& design) {
    design.incompleteWordPrefab = MakeIncompleteWordTemplate();
    design.wordCountPrefab = MakeWordCountTemplate();
    design.cardNailPrefab = MakeCardNailTemplate();
    design.cardCollectablePrefab = MakeCardCollectableTemplate();
    design.collectWordParticlesPrefab = MakeCollectWordParticlesTemplate();
    // One sign per key, at the same index. Run the wiring again after the keys change, or the two
    // lists no longer match.
    design.completeSignPrefabs.resize(design.completeSignKeys.size());
    for (size_t i = 0; i < design.completeSignKeys.size(); ++i) {
        const int rowLength = static_cast<int>(i) + 3;
        // Turns the row length into an index in the multiplier colours. With a
        // multiplierStartIndex of 2, rows of 3 letters take colour 0 and rows of 4 take colour 1.
        const int colorIndex = rowLength - design.multiplierStartIndex - 1;
        // The fallback for a length with no multiplier colour, below the start index or past the
        // end of the list. Entries beyond the last row colour repeat that last one.
        engine::Color color = look::kRowColors[std::min<size_t>(i, look::kRowColors.size() - 1)];
        if (colorIndex >= 0 && colorIndex < static_cast<int>(design.multiplierColors.size()))
            color = design.multiplierColors[static_cast<size_t>(colorIndex)];
        design.completeSignPrefabs[i] = MakeCompleteSignTemplate(design.completeSignKeys[i], color, rowLength);
    }
}

}  // namespace content
