#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/TextLabel.h"

namespace engine::draw {

class Font;

// Decodes UTF-8; a malformed byte becomes U+FFFD so bad text still shows something.
std::vector<uint32_t> DecodeUtf8(const std::string& text);

struct TextBox {
    float x, y, w, h;  // bottom-left corner and size, y up
    bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph {
    uint32_t codepoint;
    float x, y;  // pen position on the baseline, in the box's units
};

struct TextLayout {
    float fontSize = 0;  // the size used (smaller than asked when best fit shrank it)
    int lineCount = 0;
    float width = 0;  // the widest line
    std::vector<PlacedGlyph> glyphs;
};

struct TextStyle {
    float fontSize = 60;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    float minFontSize = 10;
    float lineSpacing = 1.0f;
    bool operator==(const TextStyle&) const = default;
};

// Breaks the text into lines that fit the box's width (at spaces; a word longer than
// the line at its letters), shrinks it for best fit, and places every glyph by the alignment.
// Lines that do not fit the height still show (nothing is cut off).
TextLayout LayOutText(const Font& font, const std::string& utf8, const TextStyle& style, TextBox box);

}  // namespace engine::draw
