#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GameDesignData.h"

// A fault in the design data: one line naming the file, the field path and what is wrong,
// e.g. "design.json: levels[3].targetCounts: 2 entries for 3 word rows".
class DesignDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads assets/design.json into a GameDesignData and checks everything the game relies on.
//
// The file is one JSON object. Every field is optional unless marked (required); a field
// that is not listed here is refused, and so is a field given twice.
//   multiplierStartIndex        whole number 0 to 1000, default 2
//   scorePerWord                whole number 0 to 100000, default 50
//   jokerButtonAppearWhenBelow  whole number >= 0, default 5
//   jokerCardPrice              whole number >= 0, default 200
//   undoPrice                   whole number >= 0, default 150
//   gameOverCardsPrice          whole number >= 0, default 500
//   gameOverCardsBuyAmount      whole number 1 to 10000, default 5
//   lettersInRarityOrder        the 26 capital letters, each once, default "ETAOINSRHDLUCMFYWGPBVKXQJZ"
//   multiplierColors (required) list of colours [r, g, b] or [r, g, b, a], each in [0, 1];
//                               a row of L letters takes entry L - multiplierStartIndex - 1
//   completeSigns (required)    list of sign style keys, entry L - 3 for rows of L letters;
//                               src/content maps each key to a template (completeSignPrefabs)
//   backgrounds (required)      list of picture names (files under assets/art without ".png"),
//                               the level backgrounds in rotation order
//   levels (required)           list of levels, level n plays entry n - 1 (the last one beyond):
//     levelNumber               whole number, as authored (nothing reads it), default n
//     wordLengths (required)    1 to 8 row lengths, each >= 3 and >= multiplierStartIndex + 1,
//                               with a colour and a complete sign for the longest
//     targetCounts (required)   words per row, one entry (1 to 1000) for each row at least
//     cardPackSize (required)   whole number 1 to 10000, the cards in the deck at the start
// The upper bounds keep every sum and product of play (a level's target, its points, the
// deck's count) within 32 bits.
//   ranks (required)            list of ranks, first to last (playerRanksInOrder):
//     name (required)           non-empty text
//     description               text, default empty
//     pointsRequiredToPass (required) whole number; > 0 for every rank but the last (>= 0)
//     sprite (required)         picture name
// Templates are never named in the file; src/content wires them after loading.
class DesignDataLoader {
public:
    DesignDataLoader() = delete;

    // The largest design file read: far above any real campaign (the shipped one is under
    // 10 KB, and 100,000 levels take about 10 MB), low enough that any file read still
    // starts the game within a couple of seconds and that a file which is no design data
    // at all is refused at once.
    static constexpr size_t kMaxFileBytes = size_t{16} * 1024 * 1024;

    // Reads and checks a file; the message of a fault starts with fileLabel (default: the path).
    // A file above kMaxFileBytes is refused unread.
    static GameDesignData LoadFile(const std::string& path, const std::string& fileLabel = {});
    static GameDesignData Parse(const std::string& jsonText, const std::string& fileLabel);

    // Names of the templates still unset after wiring (completeSignPrefabs entries as
    // "completeSignPrefabs[i] (key)"); empty when the record is complete.
    static std::vector<std::string> UnwiredTemplates(const GameDesignData& record);
    // Beside the art, the names of the pictures that come prepared rather than as PNGs.
    static constexpr const char* kPreparedPicturesList = "prepared-pictures.txt";
    // One message per picture of the record that has no file under artDir, nor a line in
    // its prepared pictures' list.
    static std::vector<std::string> MissingPictures(const GameDesignData& record, const std::string& artDir,
                                                    const std::string& fileLabel);
};
