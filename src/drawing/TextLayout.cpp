/*
 * Turns a string into positioned glyphs. LayOutText decodes the text to code points, has
 * BreakLines split them into index ranges, and for best fit repeats the breaking at other sizes
 * until Fits accepts the largest. It then finds the first baseline from the anchor's row and each
 * line's start from its column. Widths come from the font's advances and kerning times the size,
 * so changing the size means breaking the lines again.
 */
#include "drawing/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "drawing/Font.h"

namespace engine::draw {

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 5, 4 or 3 for one, two or three extra
        // bytes. E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (n & 0x3F);
        }
        // Only one byte is skipped, so a valid character starting right after the bad lead byte is
        // still decoded.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

namespace {

struct Line {
    size_t begin, end;  // code points [begin, end), trailing spaces excluded
    float width;
};

float Measure(const Font& font, const std::vector<uint32_t>& cps, size_t begin, size_t end, float size) {
    float w = 0;
    for (size_t i = begin; i < end; ++i) {
        w += font.Advance(cps[i]) * size;
        // Kerning applies between neighbours within the range, not after the last one. The placing
        // loop in LayOutText must add up the same way, or alignment would drift.
        if (i + 1 < end) w += font.Kerning(cps[i], cps[i + 1]) * size;
    }
    return w;
}

// Greedy filling: as many words as fit, a too-long word broken at its letters.
std::vector<Line> BreakLines(const Font& font, const std::vector<uint32_t>& cps, float size, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    size_t start = 0;
    // The <= lets empty text, or text ending in a newline, yield an empty line. The result
    // therefore holds at least one line, which the lines.size() - 1 in LayOutText relies on.
    while (start <= cps.size()) {
        size_t hard = std::find(cps.begin() + static_cast<long>(start), cps.end(), uint32_t('\n')) - cps.begin();
        size_t lineStart = start;
        while (true) {
            if (!wrap || Measure(font, cps, lineStart, hard, size) <= maxWidth) {
                lines.push_back({lineStart, hard, 0});
                break;
            }
            // The last space where the text before it still fits.
            size_t cut = lineStart;
            for (size_t i = lineStart; i < hard; ++i)
                if (cps[i] == ' ' && i > lineStart && Measure(font, cps, lineStart, i, size) <= maxWidth) cut = i;
            size_t next;
            if (cut > lineStart) {
                next = cut;
                while (next < hard && cps[next] == ' ') ++next;
            } else {
                // At least one letter is taken even when it is wider than the box; otherwise the
                // loop would never advance.
                cut = lineStart + 1;
                while (cut < hard && Measure(font, cps, lineStart, cut + 1, size) <= maxWidth) ++cut;
                next = cut;
            }
            lines.push_back({lineStart, cut, 0});
            lineStart = next;
            if (lineStart >= hard) break;
        }
        start = hard + 1;
    }
    // Widths are measured only after trailing spaces are dropped, so those spaces do not shift
    // centred or right-aligned lines.
    for (Line& l : lines) {
        while (l.end > l.begin && cps[l.end - 1] == ' ') --l.end;
        l.width = Measure(font, cps, l.begin, l.end, size);
    }
    return lines;
}

float BlockHeight(const Font& font, size_t lineCount, float size, float lineSpacing) {
    float lineHeight = (font.Ascent() - font.Descent() + font.LineGap()) * size * lineSpacing;
    // The line gap and spacing count only between lines: a single line is just ascent minus
    // descent high.
    return (static_cast<float>(lineCount) - 1) * lineHeight + (font.Ascent() - font.Descent()) * size;
}

bool Fits(const std::vector<Line>& lines, const Font& font, float size, const TextStyle& style, TextBox box) {
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    // The small slack keeps float rounding from rejecting text that fits exactly.
    return widest <= box.w + 0.01f && BlockHeight(font, lines.size(), size, style.lineSpacing) <= box.h + 0.01f;
}

// Column and Row rely on anchors being numbered row by row, three to a row: 5 is column 2 of row
// 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

TextLayout LayOutText(const Font& font, const std::string& utf8, const TextStyle& style, TextBox box) {
    TextLayout out;
    std::vector<uint32_t> cps = DecodeUtf8(utf8);
    float size = std::max(0.0f, style.fontSize);
    std::vector<Line> lines = BreakLines(font, cps, size, box.w, style.wrap);
    if (style.bestFit && !Fits(lines, font, size, style, box)) {
        // Whole sizes from the largest down, found by halving the range.
        int hi = static_cast<int>(std::floor(size)), lo = static_cast<int>(std::ceil(std::max(1.0f, style.minFontSize)));
        // There is no range to search here. A font size of 8 with a minimum of 10 stays 8 rather
        // than growing to the minimum.
        if (hi <= lo) {
            size = static_cast<float>(std::min(lo, std::max(hi, 1)));
        } else {
            // Starting from the minimum means it is used even when nothing fits. From 10 to 60 the
            // first try is 35, then the search goes on in 36 to 60 or 10 to 34. This counts on
            // smaller sizes fitting whenever a larger one does.
            int best = lo;
            while (lo <= hi) {
                int mid = (lo + hi) / 2;
                if (Fits(BreakLines(font, cps, float(mid), box.w, style.wrap), font, float(mid), style, box)) {
                    best = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            size = static_cast<float>(best);
        }
        lines = BreakLines(font, cps, size, box.w, style.wrap);
    }
    out.fontSize = size;
    out.lineCount = static_cast<int>(lines.size());

    float lineHeight = (font.Ascent() - font.Descent() + font.LineGap()) * size * style.lineSpacing;
    float top = box.y + box.h, bottom = box.y;
    float firstBaseline;
    switch (Row(style.alignment)) {
        case 0: firstBaseline = top - font.Ascent() * size; break;
        // The last baseline sits one descent above the box's bottom, and the first is the
        // remaining lines higher.
        case 2: firstBaseline = bottom - font.Descent() * size + (lines.size() - 1) * lineHeight; break;
        default: {
            // Centre from the capitals' top of the first line to the last baseline, so a
            // single capital letter sits in the middle of its card.
            float capHeight = font.CapHeight() * size;
            // With a box from 0 to 100 and capitals 40 high, one line gets its baseline at 50 + 20
            // - 40 = 30, so the capital spans 30 to 70.
            float block = (lines.size() - 1) * lineHeight + capHeight;
            firstBaseline = box.y + box.h / 2 + block / 2 - capHeight;
        }
    }
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        out.width = std::max(out.width, l.width);
        float x = box.x;
        if (Column(style.alignment) == 1) x += (box.w - l.width) / 2;
        if (Column(style.alignment) == 2) x += box.w - l.width;
        float y = firstBaseline - li * lineHeight;
        for (size_t i = l.begin; i < l.end; ++i) {
            out.glyphs.push_back({cps[i], x, y});
            x += font.Advance(cps[i]) * size;
            if (i + 1 < l.end) x += font.Kerning(cps[i], cps[i + 1]) * size;
        }
    }
    return out;
}

}  // namespace engine::draw
