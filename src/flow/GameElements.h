#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Complete types, since copying a Ref needs them; none of these include this header.
#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "engine/Ref.h"
#include "engine/widgets/Canvas.h"
#include "ui/UI_LevelProgressDisplayer.h"
#include "wordrow/IncompleteWord.h"
#include "wordrow/IncompleteWordCounter.h"

// The live level, built once per level scene by CurrentLevel::Initialize and kept by the
// level controller; every other part of the level reaches the rows and the deck through it.
struct GameElements {
    std::vector<engine::Ref<IncompleteWord>> incompleteWords;  // in the order of the level's wordLengths
    engine::Ref<PlayerCardPack> playerCardPack;
    engine::Ref<engine::Canvas> gameCanvas;  // the canvas of the level's GameCanvas object
    engine::Ref<UI_LevelProgressDisplayer> levelProgressDisplayer;

    // Words collected so far and words the level needs, summed over the rows.
    int32_t CollectedWordsCount() const {
        int32_t collected = 0;
        for (const auto& row : incompleteWords)
            if (row) collected += row->CollectedWordsCount();
        return collected;
    }
    // Every word collected so far, rows in order, repeats kept.
    std::vector<std::string> AllCollectedWords() const {
        std::vector<std::string> words;
        for (const auto& row : incompleteWords)
            if (row) words.insert(words.end(), row->CollectedWords().begin(), row->CollectedWords().end());
        return words;
    }
    int32_t TargetWordsCount() const {
        int32_t target = 0;
        for (const auto& row : incompleteWords)
            if (row) target += row->TargetWordCount();
        return target;
    }
};
