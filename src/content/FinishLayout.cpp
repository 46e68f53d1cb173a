#include "content/FinishLayout.h"

#include <algorithm>
#include <cmath>

#include "content/WrapLayout.h"
#include "platform/Engine.h"

namespace {
constexpr float kGlideRate = 10;
}

void FinishLayout::OnStart() {
    _extraShown = extraBelow && extraBelow->ActiveSelf() ? 1.0f : 0.0f;
    Arrange();
}

void FinishLayout::OnUpdate() {
    const float goal = extraBelow && extraBelow->ActiveSelf() ? 1.0f : 0.0f;
    _extraShown += (goal - _extraShown) * engine::Clamp01(engine::Time().deltaTime * kGlideRate);
    Arrange();
}

// The lines the words will take once all are shown, as the list's own layout lines them up.
float FinishLayout::WordListHeight() const {
    const FinishCanvas* screen = finish.Get();
    const auto* words = screen ? screen->WordsToReveal() : nullptr;
    engine::Object* list = wordList.Get();
    const WrapLayout* wrap = list ? list->GetComponent<WrapLayout>() : nullptr;
    if (!words || words->empty() || !wrap) return 0;
    const float width = list->rect().sizeDelta.x;
    const int columns = std::max(1, static_cast<int>((width + wrap->gap.x) / (wrap->cell.x + wrap->gap.x)));
    const int count = static_cast<int>(words->size());
    const float lines = static_cast<float>((count + columns - 1) / columns);
    return std::min(maxWordListHeight, lines * wrap->cell.y + (lines - 1) * wrap->gap.y);
}

void FinishLayout::Arrange() {
    float total = 2 * padding + extraHeight * _extraShown;
    std::vector<float> heights;
    for (const Piece& piece : pieces) {
        const bool isList = piece.object && piece.object.Get() == wordList.Get();
        const float h = isList ? WordListHeight() : piece.height;
        // An empty word list takes no room and no gap.
        heights.push_back(h);
        if (!isList || h > 0) total += h + piece.gapAbove;
    }
    rect().sizeDelta.y = total;
    float top = total / 2 - padding;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        engine::Object* o = piece.object.Get();
        const bool isList = o && o == wordList.Get();
        if (isList && heights[i] <= 0) {
            if (o) o->rect().sizeDelta.y = 0;
            continue;
        }
        top -= piece.gapAbove;
        if (o) {
            o->rect().anchoredPosition.y = top - heights[i] / 2;
            if (isList) o->rect().sizeDelta.y = heights[i];
        }
        top -= heights[i];
        // The extra piece hangs under the one before the last (the rank panel).
        if (i + 2 == pieces.size()) top -= extraHeight * _extraShown;
    }
}
