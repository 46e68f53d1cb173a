#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "flow/GameElements.h"
#include "engine/Component.h"
#include "engine/Object.h"

struct GameDesignData;
struct LevelData;

// Sits at the root of the level template and builds one level from its design record:
// the word rows with their first letters, the deck, and the row alignment.
class CurrentLevel : public engine::Component {
public:
    engine::Ref<engine::Object> cardPackPoint;         // the deck template goes under it
    engine::Ref<engine::Object> incompleteWordsPoint;  // the rows go under it, in row order
    static constexpr const char* kLettersInRarityOrder = "ETAOINSRHDLUCMFYWGPBVKXQJZ";
    std::string lettersInRarityOrder = kLettersInRarityOrder;
    int32_t minIndexForRareLetter = 15;

    // Every letter a row of this length can be given as its first, in capitals: the
    // rotation for three-letter rows, else the alphabet's letters that rows draw from (all
    // but its rarest four). The start checks the word lists against these, so they must be
    // the letters the level template's rows are dealt (it keeps the default alphabet).
    static std::string FirstLettersOfRow(int rowLength, const std::string& lettersInRarityOrder = kLettersInRarityOrder);

    GameElements Initialize(const LevelData& levelData, const GameDesignData& designData);

    // Left padding of the row at list position `index` against the longest row; the two
    // products are truncated separately, so rounding never drifts between rows.
    static int AlignLeftPadding(float slotWidth, int longestLength, int rowLength, int index);

private:
    std::vector<engine::Ref<IncompleteWord>> InitializeIncompleteWords(const LevelData& levelData,
                                                                       const GameDesignData& designData);
    engine::Ref<PlayerCardPack> InitializePlayerCardPack(const LevelData& levelData, const GameDesignData& designData);
    void AlignWords(const std::vector<engine::Ref<IncompleteWord>>& incompleteWords);
};
