/*
 * Colours a word's pill by its length, then picks a text colour to suit the pill.
 */
#include "content/WordEntryTint.h"

#include "content/ReadableText.h"
#include "data/GameDesignData.h"
#include "data/RowPalette.h"
#include "engine/widgets/Image.h"

void WordEntryTint::OnStart() {
    auto* image = GetComponent<engine::Image>();
    auto* label = wordLabel.Get();
    if (!image || !label) return;
    const GameDesignData& design = GameDesignData::Get();
    // With a start index of 3, a five-letter word gives 5 - 3 - 1 = 1, the second colour;
    // out-of-range lengths keep the pill's colour.
    const int index = static_cast<int>(label->text.size()) - design.multiplierStartIndex - 1;
    if (index >= 0 && index < static_cast<int>(design.multiplierColors.size()))
        image->color = RowPalette::Pick(design.multiplierColors, static_cast<size_t>(index));
    label->color = content::ReadableTextOn(image->color);
}
