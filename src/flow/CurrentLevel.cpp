/*
 * Builds the rows and the deck of a level from its record and returns references to them, with the
 * canvas and the progress display. Rows come first, taking their first letter either from the
 * three-letter rotation or from a list that shrinks as letters are used. Alignment runs last,
 * because it compares the lengths of rows already initialized. Each row takes one number from the
 * random source, so adding or skipping a draw shifts the letters after it.
 */
#include "flow/CurrentLevel.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "data/LevelData.h"
#include "flow/GameCanvas.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/HorizontalLayoutGroup.h"
#include "ui/UI_LevelProgressDisplayer.h"
#include "wordrow/IncompleteWord.h"

namespace {
// The level's own stream for its rows; the shared source for a level built without one.
engine::RandomSource& RowsRandom() {
    GameManager* manager = GameManager::Instance().Get();
    return manager ? manager->Streams().Rows() : engine::Random();
}

// The letters that rows other than three-letter ones draw their first from: the four
// rarest letters never start a row.
std::string DrawnFirstLetters(const std::string& lettersInRarityOrder) {
    // The default 26 letters leave 22. The size test also keeps the unsigned subtraction from
    // wrapping on a list shorter than four.
    return lettersInRarityOrder.size() > 4 ? lettersInRarityOrder.substr(0, lettersInRarityOrder.size() - 4)
                                           : std::string();
}
}  // namespace

std::string CurrentLevel::FirstLettersOfRow(int rowLength, const std::string& lettersInRarityOrder) {
    return rowLength == 3 ? std::string(GameData::kStartingLetters) : DrawnFirstLetters(lettersInRarityOrder);
}

GameElements CurrentLevel::Initialize(const LevelData& levelData, const GameDesignData& designData) {
    GameElements elements;
    elements.incompleteWords = InitializeIncompleteWords(levelData, designData);
    elements.playerCardPack = InitializePlayerCardPack(levelData, designData);
    if (auto* gameCanvas = object().FindInDescendants<GameCanvas>())
        elements.gameCanvas = gameCanvas->GetComponent<engine::Canvas>();
    elements.levelProgressDisplayer = object().FindInDescendants<UI_LevelProgressDisplayer>();
    AlignWords(elements.incompleteWords);
    return elements;
}

std::vector<engine::Ref<IncompleteWord>> CurrentLevel::InitializeIncompleteWords(const LevelData& levelData,
                                                                                 const GameDesignData& designData) {
    std::vector<engine::Ref<IncompleteWord>> rows;
    std::u16string letters;
    for (char c : DrawnFirstLetters(lettersInRarityOrder))
        letters.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    bool rareDrawn = false;
    for (size_t i = 0; i < levelData.wordLengths.size(); ++i) {
        const int32_t length = levelData.wordLengths[i];
        // With the default alphabet the first bound is 22, and positions from 15 up count as rare.
        // After one such draw the bound drops to 15, which holds later rows to the front of the
        // list.
        const int bound = rareDrawn ? minIndexForRareLetter : static_cast<int>(letters.size());
        // Drawn for three-letter rows too, though their letter comes from the rotation; the
        // position still counts towards rareDrawn.
        const int p = RowsRandom().Range(0, bound);
        const bool rare = p >= minIndexForRareLetter;
        char16_t firstLetter;
        if (length == 3) {
            firstLetter = GameData::GetNextStartingLetter();
        } else {
            // The design data keeps a level within the list; guard the index all the same.
            const size_t at = letters.empty() ? 0 : std::min(static_cast<size_t>(p), letters.size() - 1);
            firstLetter = letters.empty() ? u'E' : letters[at];
            // With each letter listed once, erasing it keeps two drawn rows from starting alike
            // while the list lasts.
            if (!letters.empty()) letters.erase(at, 1);
        }
        auto* row = designData.incompleteWordPrefab.InstantiateAs<IncompleteWord>(incompleteWordsPoint.Get());
        // at() throws if targetCounts is shorter than wordLengths, so there must be a target for
        // each row.
        row->Initialize(length, firstLetter, levelData.targetCounts.at(i), designData);
        rows.emplace_back(row);
        rareDrawn = rareDrawn || rare;
    }
    return rows;
}

engine::Ref<PlayerCardPack> CurrentLevel::InitializePlayerCardPack(const LevelData& levelData,
                                                                   const GameDesignData& designData) {
    auto* pack = designData.cardPackPrefab.InstantiateAs<PlayerCardPack>(cardPackPoint.Get());
    pack->Initialize(levelData, designData);
    return pack;
}

int CurrentLevel::AlignLeftPadding(float slotWidth, int longestLength, int rowLength, int index) {
    const float missing = slotWidth * static_cast<float>(longestLength - rowLength);
    const float stagger = 5.0f * static_cast<float>(index);
    return -static_cast<int>(missing) - static_cast<int>(stagger);
}

void CurrentLevel::AlignWords(const std::vector<engine::Ref<IncompleteWord>>& incompleteWords) {
    if (incompleteWords.size() < 2) return;  // a single row keeps its template's padding
    IncompleteWord* longest = nullptr;
    // A tie keeps the earlier row; empty references are passed over.
    for (const auto& row : incompleteWords)
        if (row && (!longest || row->MaxLength() > longest->MaxLength())) longest = row.Get();
    if (!longest) return;
    auto* firstSlot = longest->object().FindInDescendants<PlayerCardEmptySlot>();
    // Without a slot the width is 0, and just the stagger remains.
    const float slotWidth = firstSlot ? firstSlot->rect().Size().x : 0.0f;
    for (size_t i = 0; i < incompleteWords.size(); ++i) {
        IncompleteWord* row = incompleteWords[i].Get();
        if (!row) continue;
        auto* layout = row->GetComponent<engine::HorizontalLayoutGroup>();
        if (!layout) continue;
        layout->padding = {AlignLeftPadding(slotWidth, longest->MaxLength(), row->MaxLength(), static_cast<int>(i)), 0,
                           0, 0};
    }
}
