#pragma once
// The services a benchmark's level runs with: the shipped texts, progress in memory with
// nine levels done (the tenth has four rows) and every hint seen, so none covers the rows.
#include <memory>
#include <string>

#include "data/GameData.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "support/FileTextResources.h"

namespace bench {

inline void InstallServices(engine::Engine& engine, const std::string& assets) {
    auto& s = engine.services();
    s.random = std::make_unique<engine::RandomSource>(7u);
    s.log = std::make_unique<engine::RecordingLog>();
    s.text = std::make_unique<engine::FileTextResources>(assets);
    auto saved = std::make_unique<engine::MemorySavedIntegers>();
    saved->values[GameData::LEVELS_FINISHED_KEY] = 9;
    for (const char* key : {GameData::TUTORIAL_BASICS_KEY, GameData::TUTORIAL_EARLYCOLLECT_KEY,
                            GameData::TUTORIAL_JOKER_KEY, GameData::TUTORIAL_TARGET_KEY,
                            GameData::TUTORIAL_UNKNOWNWORD_KEY})
        saved->values[key] = 1;
    s.saved = std::move(saved);
    s.analytics = std::make_unique<engine::RecordingAnalytics>();
    s.haptics = std::make_unique<engine::RecordingHaptics>();
    s.audio = std::make_unique<engine::RecordingAudio>();
}

}  // namespace bench

