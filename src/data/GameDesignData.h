#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/LevelData.h"
#include "data/RankData.h"
#include "engine/Math.h"
#include "engine/Template.h"

// The design record: scoring and prices, the levels and ranks, the object templates and the
// colour and picture tables. Read-only while the game runs. The numbers, lists and pictures
// come from assets/design.json (DesignDataLoader); the templates are wired in src/content.
struct GameDesignData {
    // A row or word of L letters takes entry L - multiplierStartIndex - 1 of multiplierColors.
    int32_t multiplierStartIndex = 2;
    int32_t scorePerWord = 50;
    // The joker-buy control may appear once the remaining cards are at most this number.
    int32_t jokerButtonAppearWhenBelow = 5;
    int32_t jokerCardPrice = 200;
    // Taking back the level's last placement (once a level).
    int32_t undoPrice = 150;
    int32_t gameOverCardsPrice = 500;
    int32_t gameOverCardsBuyAmount = 5;
    // The 26 capital letters from most to least frequent; the deck draws from it.
    std::string lettersInRarityOrder = "ETAOINSRHDLUCMFYWGPBVKXQJZ";
    std::vector<LevelData> levels;
    std::vector<RankData> playerRanksInOrder;
    // A fingerprint of the text this design data was read from (0 when built in code): a
    // level recorded with other design data is not played again on this.
    uint64_t sourceHash = 0;

    engine::Template cardPrefab;
    engine::Template cardBlackedOutPrefab;
    engine::Template cardSlotPrefab;
    engine::Template wordFoundPrefab;
    engine::Template cardCollectablePrefab;
    engine::Template cardNailPrefab;
    engine::Template incompleteWordPrefab;
    engine::Template wordCountPrefab;
    engine::Template cardPackPrefab;
    engine::Template cardPackBackfacePrefab;
    engine::Template finishCanvasPrefab;
    engine::Template gameOverCanvasPrefab;
    engine::Template fadeCanvasPrefab;
    engine::Template levelPrefab;
    engine::Template collectWordParticlesPrefab;
    engine::Template floatingTextUIPrefab;
    engine::Template winGameParticlesPrefab;

    // One colour per word length, indexed as under multiplierStartIndex.
    std::vector<engine::Color> multiplierColors;
    // The sign over a row that reached its target: entry L - 3 for a row of L slots.
    // The file names a sign style per entry (completeSignKeys); content wires the templates.
    std::vector<engine::Template> completeSignPrefabs;
    std::vector<std::string> completeSignKeys;

    // The next level background (a picture name). With save, the rotation moves on one
    // picture and remembers it; without, the picture after the last saved one is returned.
    std::string GetBackgroundSprite(bool save) const;

    const std::vector<std::string>& BackgroundSprites() const { return backgroundSprites; }
    void SetBackgroundSprites(std::vector<std::string> sprites) { backgroundSprites = std::move(sprites); }

    // The record of this run, loaded and checked before the first scene.
    static const GameDesignData& Get();
    static bool IsInstalled();
    static void Install(GameDesignData record);

private:
    // The level backgrounds in rotation order; read only through GetBackgroundSprite.
    std::vector<std::string> backgroundSprites;
};
