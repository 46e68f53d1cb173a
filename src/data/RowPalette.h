#pragma once
#include <array>
#include <vector>

#include "engine/Math.h"

// The colours of the word rows. The design record's colours by default; with the player's
// colour-safe setting, a palette kept apart under red-green and blue-yellow colour
// blindness (the Okabe-Ito set), in the same order of rows of 3 to 8 letters.
class RowPalette {
public:
    RowPalette() = delete;

    static constexpr std::array<engine::Color, 6> kColourSafe = {
        engine::Color::FromHex(0x009E73),  // bluish green
        engine::Color::FromHex(0x0072B2),  // blue
        engine::Color::FromHex(0xCC79A7),  // reddish purple
        engine::Color::FromHex(0xE69F00),  // orange
        engine::Color::FromHex(0xD55E00),  // vermillion
        engine::Color::FromHex(0xF0E442),  // yellow
    };

    // Entry `index` of the colours in use; the caller keeps the index in the record's range.
    static engine::Color Pick(const std::vector<engine::Color>& designColors, size_t index);
};
