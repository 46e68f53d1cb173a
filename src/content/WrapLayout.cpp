/*
 * Lays out the active children in centred lines from the top of the area, shrinking cells and gaps
 * together when the lines are too tall.
 */
#include "content/WrapLayout.h"

#include <algorithm>
#include <vector>

#include "engine/Object.h"

void WrapLayout::Arrange() {
    std::vector<engine::Object*> items;
    for (engine::Object* child : object().Children())
        if (child->ActiveSelf() && !child->IsDestroyed()) items.push_back(child);
    if (items.empty()) return;
    const engine::Vec2 area = rect().Size();
    // The last cell needs no gap after it, hence the added gap: width 800, cell 250 and gap 20
    // give 820 / 270, so 3 columns. Shrinking later does not change this count.
    const int columns = std::max(1, static_cast<int>((area.x + gap.x) / (cell.x + gap.x)));
    const int count = static_cast<int>(items.size());
    const int lines = (count + columns - 1) / columns;
    // Many words shrink the cells so the list stays inside its area.
    const float needed = static_cast<float>(lines) * cell.y + static_cast<float>(lines - 1) * gap.y;
    const float scale = needed > area.y ? area.y / needed : 1.0f;
    const engine::Vec2 step{(cell.x + gap.x) * scale, (cell.y + gap.y) * scale};
    for (int i = 0; i < count; ++i) {
        const int line = i / columns;
        // A short last line is centred by its own count: two items sit at -0.5 and +0.5 steps.
        const int inLine = std::min(columns, count - line * columns);
        const int col = i % columns;
        const float x = (static_cast<float>(col) - static_cast<float>(inLine - 1) / 2) * step.x;
        const float y = area.y / 2 - cell.y * scale / 2 - static_cast<float>(line) * step.y;
        items[static_cast<size_t>(i)]->rect().anchoredPosition = {x, y};
        items[static_cast<size_t>(i)]->rect().sizeDelta = cell * scale;
    }
}
