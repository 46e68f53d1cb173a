#include "content/FinishLayout.h"

#include <algorithm>

#include "content/WrapLayout.h"
#include "engine/Engine.h"

namespace {
constexpr float kGlideRate = 10;

bool IsOpen(const FinishLayout::Piece& piece) { return piece.opensBelow && piece.opensBelow->ActiveSelf(); }
}  // namespace

void FinishLayout::OnStart() {
    GlideOpenings(1);
    Arrange();
}

void FinishLayout::OnUpdate() {
    GlideOpenings(engine::Clamp01(engine::Time().deltaTime * kGlideRate));
    Arrange();
}

// What opens below a piece pushes the rest down smoothly rather than at once.
void FinishLayout::GlideOpenings(float t) {
    _opened.resize(pieces.size(), 0.0f);
    for (size_t i = 0; i < pieces.size(); ++i) _opened[i] += ((IsOpen(pieces[i]) ? 1.0f : 0.0f) - _opened[i]) * t;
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

float FinishLayout::HeightOf(const Piece& piece) const {
    return piece.object && piece.object.Get() == wordList.Get() ? WordListHeight() : piece.height;
}

void FinishLayout::Arrange() {
    _opened.resize(pieces.size(), 0.0f);
    // Pieces with no height (an empty word list) take no gap either.
    float total = 2 * padding;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (const float h = HeightOf(pieces[i]); h > 0) total += pieces[i].gapAbove + h + pieces[i].openedHeight * _opened[i];
    rect().sizeDelta.y = total;
    float top = total / 2 - padding;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const float h = HeightOf(pieces[i]);
        engine::Object* o = pieces[i].object.Get();
        if (o && o == wordList.Get()) o->rect().sizeDelta.y = h;
        if (h <= 0) continue;
        top -= pieces[i].gapAbove;
        if (o) o->rect().anchoredPosition.y = top - h / 2;
        top -= h + pieces[i].openedHeight * _opened[i];
    }
}
