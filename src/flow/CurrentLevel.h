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
    std::string lettersInRarityOrder = "ETAOINSRHDLUCMFYWGPBVKXQJZ";
    int32_t minIndexForRareLetter = 15;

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
