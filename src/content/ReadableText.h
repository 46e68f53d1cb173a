#pragma once
// Picks the text colour that reads best on a coloured background, for texts laid on the
// row colours (word chips, complete signs): the light rows take dark text, the deep ones white.
#include <algorithm>
#include <cmath>

#include "content/Look.h"

namespace content {

// Relative luminance of a colour, as the contrast guidelines define it.
inline double RelativeLuminance(engine::Color c) {
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
inline double ContrastRatio(engine::Color a, engine::Color b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
inline engine::Color ReadableTextOn(engine::Color background) {
    return ContrastRatio(look::kText, background) >= ContrastRatio(look::kTextDark, background) ? look::kText
                                                                                               : look::kTextDark;
}

}  // namespace content
