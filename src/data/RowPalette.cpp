/*
 * Picks a row's colour: the fixed palette clamps the index, while `at` throws past the list.
 */
#include "data/RowPalette.h"

#include <algorithm>

#include "data/GameSettings.h"

engine::Color RowPalette::Pick(const std::vector<engine::Color>& designColors, size_t index) {
    if (GameSettings::ColourSafeRows()) return kColourSafe[std::min(index, kColourSafe.size() - 1)];
    return designColors.at(index);
}
