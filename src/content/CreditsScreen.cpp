/*
 * Splits a plain text into headed sections and stacks them as wrapped labels down a card over a
 * dimmed canvas. ParseCredits yields the sections, and BuildCreditsScreen walks them with a
 * running top edge that StackLabel lowers after each label, so every position depends on the
 * labels before it. Heights are estimated from the text's length rather than measured. The back
 * button destroys the whole canvas root.
 */
#include "content/CreditsScreen.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "content/LandscapeFold.h"
#include "content/LandscapeFrame.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "effects/EnableLerpScale.h"
#include "engine/widgets/Button.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"

namespace content {

namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 kCardSize{960, 1820};
constexpr float kTextWidth = 820;
constexpr float kHeadingSize = 50;
constexpr float kLineSize = 34;
constexpr float kLineGap = 14;
constexpr float kSectionGap = 32;
// Quicksand Bold averages a little under half its size per letter; enough to stack wrapped
// lines without overlap.
constexpr float kLetterWidth = 0.5f;

// Estimates the rows from an average letter width. At size 34 a row holds 820 / 17, about 48
// letters, so a line of 100 takes 3 rows and 3 * 34 * 1.2 = 122.4 units. The maximum gives even an
// empty line one row. The length is in bytes, so a multi-byte letter counts more than once.
float WrappedHeight(const std::string& line, float size) {
    const float perLine = kTextWidth / (size * kLetterWidth);
    const float rows = std::max(1.0f, std::ceil(static_cast<float>(line.size()) / perLine));
    return rows * size * 1.2f;
}

// Stacks one label below the last; top is where the next one starts, in card units.
void StackLabel(Object* card, const std::string& name, const std::string& text, float size,
                engine::Color color, float& top) {
    const float height = WrappedHeight(text, size);
    Object* o = kit::Node(name, card, {0, top - height / 2}, {kTextWidth, height});
    engine::TextLabel* label = kit::Label(o, text, size, color);
    // Wrapping at a fixed size keeps the label in step with the estimate, which assumes exactly
    // this size.
    label->wrap = true;
    label->bestFit = false;
    top -= height + kLineGap;
}

}  // namespace

// The first line after a blank one, or at the start, opens a section and the rest join it: "A, B,
// blank, blank, C" gives A with the line B, then C with no lines.
std::vector<CreditsSection> ParseCredits(const std::string& text) {
    std::vector<CreditsSection> sections;
    std::istringstream in(text);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        // getline strips only the newline, and a leftover carriage return would keep a blank line
        // from counting as blank below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) {
            inSection = false;
            continue;
        }
        if (!inSection)
            sections.push_back({line, {}});
        else
            sections.back().lines.push_back(line);
        inSection = true;
    }
    return sections;
}

Object* BuildCreditsScreen(Object* parent, const std::string& text) {
    Object* root = kit::CanvasRoot("CreditsScreen", parent, 30);
    kit::Dim(root);
    Object* frame = kit::Frame(root);
    Object* card = kit::At("Card", frame, {540, 960}, kCardSize);
    kit::Picture(card, look::kArtPopup, look::kPanel, true)->raycastTarget = true;
    kit::Shadow(card, {0, -16}, {0.02f, 0.01f, 0.1f, 0.45f});
    card->AddComponent<EnableLerpScale>();
    card->AddComponent<LandscapeFold>();
    kit::Landscape(frame).FitWhile(card);

    kit::Label(kit::Node("Title", card, {0, 790}, {840, 120}), "Credits", look::kTitleSize, look::kTextDark);
    // The title's box ends at 790 - 60 = 730, so the first heading starts 40 units under it.
    float top = 690;
    int index = 0;
    for (const CreditsSection& section : ParseCredits(text)) {
        const std::string id = std::to_string(index++);
        StackLabel(card, "Heading_" + id, section.heading, kHeadingSize, look::kRowColors[1], top);
        for (size_t i = 0; i < section.lines.size(); ++i)
            StackLabel(card, "Line_" + id + "_" + std::to_string(i), section.lines[i], kLineSize,
                       look::kTextOnPanelDim, top);
        // StackLabel has already taken off one line gap of 14, so only the other 18 is due to make
        // the section gap 32.
        top -= kSectionGap - kLineGap;
    }

    // The callback holds a Ref, so a press after the screen has gone does nothing.
    engine::Ref<Object> self = root;
    Object* back = kit::MakeButton("BackButton", card, {0, -790}, look::kSecondaryButtonSize, look::kArtPrimaryButton,
                                   look::kPrimaryButton, "Back", look::kHeadingSize - 10, [self] {
                                       if (self) engine::Destroy(self.Get());
                                   });
    back->GetComponent<engine::Button>()->isCancel = true;  // Escape is the way back
    return root;
}

}  // namespace content
