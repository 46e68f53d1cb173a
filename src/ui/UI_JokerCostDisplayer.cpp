/*
 * Writes a price once, at start; the member pointer `price` selects which design data field is
 * read.
 */
#include "ui/UI_JokerCostDisplayer.h"

#include <string>

#include "data/GameDesignData.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"

void UI_JokerCostDisplayer::OnStart() {
    auto* label = GetComponent<engine::TextLabel>();
    if (!label || !designData) return;
    label->text = std::to_string(designData->*price);
}
