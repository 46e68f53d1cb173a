/*
 * Makes the game's shared data ready for the tuner: loads the design, scales its decks, wires its
 * templates, preloads the dictionary and installs the design last. A failure on the way returns
 * its message before anything is installed.
 */
#include "TunerSetup.h"

#include <cmath>
#include <filesystem>

#include "content/Wiring.h"
#include "data/DesignDataLoader.h"
#include "data/GameDesignData.h"
#include "support/FileTextResources.h"
#include "engine/Doubles.h"
#include "words/GameDictionary.h"

std::optional<std::string> PrepareTunerGame(const std::string& assetsDir, const std::string& designFile,
                                            double deckScale) {
    GameDesignData design;
    try {
        design = DesignDataLoader::LoadFile(designFile);
    } catch (const DesignDataError& e) {
        return std::string(e.what());
    }
    // A pack of 45 at scale 0.5 is 22.5 and becomes 23; a pack that would round to 0 keeps one
    // card.
    for (LevelData& level : design.levels)
        level.cardPackSize = std::max(1, static_cast<int>(std::lround(level.cardPackSize * deckScale)));
    content::WireCardTemplates(design);
    content::WireLevelTemplates(design);
    engine::FileTextResources text{std::filesystem::path(assetsDir)};
    engine::RecordingLog log;
    if (auto error = GameDictionary::Preload(text, &log)) return error;
    GameDesignData::Install(std::move(design));
    return std::nullopt;
}
