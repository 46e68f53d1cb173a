#include "content/RowStack.h"

#include <algorithm>
#include <vector>

#include "platform/Object.h"
#include "platform/ui/HorizontalLayoutGroup.h"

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

}  // namespace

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
        for (engine::Object* row : rows) widest = std::max(widest, ContentWidth(row));
        const float height = rowHeight * n + spacing * (n - 1);
        _scale = 1.0f;
        if (widest > area.x && widest > 0) _scale = std::min(_scale, area.x / widest);
        if (height > area.y && height > 0) _scale = std::min(_scale, area.y / height);
        if (engine::Object* other = matchScale.Get()) other->rect().localScale = {_scale, _scale, 1};
    }
    const float scale = _scale;
    const float step = (rowHeight + spacing) * scale;
    float y = step * (n - 1) / 2;
    for (engine::Object* row : rows) {
        row->rect().anchoredPosition = {0, y};
        row->rect().localScale = {scale, scale, 1};
        y -= step;
    }
}
