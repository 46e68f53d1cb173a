#include "content/HintClearOfFeedback.h"

#include <algorithm>
#include <cmath>

#include "cards/PlayerCardEmptySlot.h"
#include "content/LevelTemplates.h"
#include "flow/GameManager.h"
#include "engine/Object.h"
#include "engine/widgets/Canvas.h"
#include "ui/UI_LevelProgressDisplayer.h"
#include "wordrow/IncompleteWord.h"

namespace {


// The top of the level's first row, or far below when there is none.
float FirstRowTop(const GameElements& level) {
    const IncompleteWord* row = level.incompleteWords.empty() ? nullptr : level.incompleteWords.front().Get();
    const PlayerCardEmptySlot* slot = row && !row->EmptyCardSlots().empty() ? row->EmptyCardSlots().front().Get() : nullptr;
    return slot ? slot->rect().WorldTop() : -1e9f;
}

}  // namespace

void HintClearOfFeedback::Place() {
    engine::Object* anchor = object().Parent();
    if (!anchor) return;
    const engine::Vec3 at = anchor->rect().WorldPosition();
    const GameManager* manager = GameManager::Instance().Get();
    const GameElements* level = manager ? manager->AllGameElements() : nullptr;
    const float y = level ? ClearOfFeedback(at.y, *level) : at.y;
    rect().SetWorldPosition({at.x, y, at.z});
}

// The pill's height nearest to where the rules put the hint that leaves the feedback line
// free: unchanged when it is clear, else just below that line if the first row leaves room
// there and that is nearer, else just above it.
float HintClearOfFeedback::ClearOfFeedback(float ruleY, const GameElements& level) const {
    const UI_LevelProgressDisplayer* bar = level.levelProgressDisplayer.Get();
    if (!bar) return ruleY;
    const auto* canvas = bar->object().FindInAncestors<engine::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const float feedback = bar->rect().WorldPosition().y + feedbackOffsetY * scale;
    const float pillHalf = (rect().WorldTop() - rect().WorldBottom()) / 2;
    const float gap = margin * scale;
    const float clear = content::FloatingTextSize().y * scale / 2 + pillHalf + gap;
    if (std::abs(ruleY - feedback) >= clear) return ruleY;
    const float below = feedback - clear, above = feedback + clear;
    const bool belowFits = below - pillHalf >= FirstRowTop(level) + gap;
    return belowFits && std::abs(below - ruleY) <= std::abs(above - ruleY) ? below : above;
}
