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

    void Arrange();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float WordListHeight() const;
    float HeightOf(const Piece& piece) const;
    void GlideOpenings(float t);
    std::vector<float> _opened;  // per piece, 0 to 1: how far what opens below it is open
};
