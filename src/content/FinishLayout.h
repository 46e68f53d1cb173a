#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/FinishCanvas.h"

// Lays the finish screen's card out by what it holds: its pieces stacked from the top, the
// word list as tall as the lines its words will fill, and the card just as tall as all of
// them, so a short list leaves no hole above the rank panel.
class FinishLayout : public engine::Component {
public:
    struct Piece {
        engine::Ref<engine::Object> object;
        float height = 0;
        float gapAbove = 0;
        // Something that opens below the piece later (the rank's description), and its room.
        engine::Ref<engine::Object> opensBelow = {};
        float openedHeight = 0;
    };
    engine::Ref<FinishCanvas> finish;
    std::vector<Piece> pieces;  // top to bottom; the word list's height comes from its words
    engine::Ref<engine::Object> wordList;
    float padding = 70;
    float maxWordListHeight = 390;
    // On a screen wider than tall, the pieces from this one on make a second column to the
    // right of the first, so the card is wide and short; 0 keeps one column everywhere.
    size_t secondColumnFrom = 0;
    float columnGap = 60;
    // The word list's cells while in two columns: taller, so that each word takes a finger.
    engine::Vec2 wideCell{250, 120};

    void Arrange();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float WordListHeight() const;
    float HeightOf(const Piece& piece) const;
    bool TwoColumns() const;
    // Stacks pieces [from, to) from the top of a card this tall, at x; returns nothing.
    void Stack(size_t from, size_t to, float total, float x);
    // The height pieces [from, to) take with their gaps and the padding.
    float ColumnHeight(size_t from, size_t to) const;
    void GlideOpenings(float t);
    std::vector<float> _opened;
    float _width = 0;  // the card's one-column width, as built
    engine::Vec2 _builtCell;
    void SetCells(bool wide);  // per piece, 0 to 1: how far what opens below it is open
};
