#include "content/RowStack.h"

#include <algorithm>
#include <vector>

#include "engine/Object.h"
#include "engine/widgets/HorizontalLayoutGroup.h"

namespace {

// The width a row's layout needs for its children, as the layout lines them up.
float ContentWidth(engine::Object* row) {
    float width = 0;
    int count = 0;
    for (engine::Object* child : row->Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        width += child->rect().Size().x;
        ++count;
    }
    float spacing = 0;
    if (auto* layout = row->GetComponent<engine::HorizontalLayoutGroup>()) spacing = layout->spacing;
    return width + spacing * static_cast<float>(std::max(0, count - 1));
}

// Where the middle of a row's lined-up children falls, from the row's own centre, in its
// units: its layout's padding moves them off the middle (the rows' paddings line up their
// first letters, which shifts each row by half its padding).
float ContentCentre(engine::Object* row) {
    auto* layout = row->GetComponent<engine::HorizontalLayoutGroup>();
    if (!layout) return 0;
    const auto box = row->rect().LocalBox();
    const float total = ContentWidth(row);
    const float innerX = box.x + static_cast<float>(layout->padding.left);
    const float innerW = box.w - static_cast<float>(layout->padding.left + layout->padding.right);
    const float along = static_cast<float>(static_cast<int>(layout->childAlignment) % 3) / 2;  // left, centre, right
    const float left = innerX + along * (innerW - total);
    return left + total / 2 - (box.x + box.w / 2);
}

}  // namespace

// The largest scale up to 1 at which the rows fit the rectangle, their gaps kept to at least
// minSpacing.
float RowStack::ScaleToFit(float count, engine::Vec2 area, float widest) const {
    float scale = 1.0f;
    if (widest > area.x && widest > 0) scale = std::min(scale, area.x / widest);
    const float gaps = std::max(0.0f, count - 1);
    const float scaledHeight = rowHeight * count + spacing * gaps;
    if (scaledHeight * scale > area.y && scaledHeight > 0) scale = area.y / scaledHeight;
    if (spacing * scale < minSpacing && rowHeight * count > 0)
        scale = std::min(scale, std::max(0.0f, area.y - minSpacing * gaps) / (rowHeight * count));
    return scale;
}

void RowStack::Arrange() {
    std::vector<engine::Object*> rows;
    for (engine::Object* child : object().Children())
        if (child->ActiveSelf() && !child->IsDestroyed()) rows.push_back(child);
    if (rows.empty()) return;
    const float n = static_cast<float>(rows.size());
    if (_scale <= 0) {
        // Later children (a row's complete sign) must not change it mid-level.
        const engine::Vec2 area = rect().Size();
        float widest = 0;
        engine::Object* widestRow = nullptr;
        for (engine::Object* row : rows)
            if (const float width = ContentWidth(row); width > widest) {
                widest = width;
                widestRow = row;
            }
        _scale = ScaleToFit(n, area, widest);
        if (engine::Object* other = matchScale.Get()) other->rect().localScale = {_scale, _scale, 1};
        // The block is centred on its longest row; the others keep their offsets from it.
        _shiftX = widestRow ? -ContentCentre(widestRow) * _scale : 0;
    }
    const float scale = _scale;
    const float step = rowHeight * scale + std::max(spacing * scale, minSpacing);
    float y = step * (n - 1) / 2;
    for (engine::Object* row : rows) {
        row->rect().anchoredPosition = {_shiftX, y};
        row->rect().localScale = {scale, scale, 1};
        y -= step;
    }
}
