/*
 * Works out the card's size and the place of its pieces anew on each update, so a change in the
 * words or in what has opened takes effect without any notice. GlideOpenings moves the open
 * fractions first; Arrange then picks one or two columns, measures them with ColumnHeight and
 * places them with Stack. Those two must count heights, gaps and openings alike, or the pieces no
 * longer fill the card they were measured for.
 */
#include "content/FinishLayout.h"

#include <algorithm>

#include "content/WrapLayout.h"
#include "engine/Engine.h"
#include "content/WideScreen.h"

namespace {
constexpr float kGlideRate = 10;

bool IsOpen(const FinishLayout::Piece& piece) { return piece.opensBelow && piece.opensBelow->ActiveSelf(); }
}  // namespace

void FinishLayout::OnStart() {
    // A step of 1 goes straight to the target, so what is already open at the start does not
    // glide.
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
    // Covers a share t of the way left: at 60 frames a second t is 10 / 60, about 0.17. The clamp
    // in OnUpdate keeps a long frame from overshooting.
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
    // Each column but the last needs a gap, hence the gap added to the width: 520 wide with cells
    // of 250 and gaps of 20 gives 540 / 270 = 2.
    const int columns = std::max(1, static_cast<int>((width + wrap->gap.x) / (wrap->cell.x + wrap->gap.x)));
    const int count = static_cast<int>(words->size());
    const float lines = static_cast<float>((count + columns - 1) / columns);
    return std::min(maxWordListHeight, lines * wrap->cell.y + (lines - 1) * wrap->gap.y);
}

float FinishLayout::HeightOf(const Piece& piece) const {
    return piece.object && piece.object.Get() == wordList.Get() ? WordListHeight() : piece.height;
}

void FinishLayout::SetCells(bool wide) {
    engine::Object* list = wordList.Get();
    auto* wrap = list ? list->GetComponent<WrapLayout>() : nullptr;
    if (!wrap) return;
    // Saved before the first overwrite below, or the one-column cell size would be lost.
    if (_builtCell.x <= 0) _builtCell = wrap->cell;
    wrap->cell = wide ? wideCell : _builtCell;
}

bool FinishLayout::TwoColumns() const {
    return secondColumnFrom > 0 && secondColumnFrom < pieces.size() && content::OnWideScreen(object());
}

float FinishLayout::ColumnHeight(size_t from, size_t to) const {
    // Pieces with no height (an empty word list) take no gap either.
    float total = 2 * padding;
    for (size_t i = from; i < to; ++i)
        if (const float h = HeightOf(pieces[i]); h > 0) total += pieces[i].gapAbove + h + pieces[i].openedHeight * _opened[i];
    return total;
}

void FinishLayout::Stack(size_t from, size_t to, float total, float x) {
    float top = total / 2 - padding;
    for (size_t i = from; i < to; ++i) {
        const float h = HeightOf(pieces[i]);
        engine::Object* o = pieces[i].object.Get();
        if (o && o == wordList.Get()) o->rect().sizeDelta.y = h;
        if (h <= 0) continue;
        top -= pieces[i].gapAbove;
        if (o) o->rect().anchoredPosition = {x, top - h / 2};
        top -= h + pieces[i].openedHeight * _opened[i];
    }
}

void FinishLayout::Arrange() {
    _opened.resize(pieces.size(), 0.0f);
    // Read once, before sizeDelta is overwritten; read again later, a two-column card would keep
    // widening.
    if (_width <= 0) _width = rect().sizeDelta.x;
    SetCells(TwoColumns());
    if (!TwoColumns()) {
        const float total = ColumnHeight(0, pieces.size());
        rect().sizeDelta = {_width, total};
        Stack(0, pieces.size(), total, 0);
        return;
    }
    const size_t split = secondColumnFrom;
    const float total = std::max(ColumnHeight(0, split), ColumnHeight(split, pieces.size()));
    // With a width of 800 and a gap of 60 the columns centre at -430 and 430, their inner edges 60
    // apart.
    const float shift = (_width + columnGap) / 2;
    rect().sizeDelta = {2 * _width + columnGap, total};
    Stack(0, split, total, -shift);
    Stack(split, pieces.size(), total, shift);
}
