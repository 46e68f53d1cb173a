/*
 * Brings the game from its files to its first scene in two steps. PrepareGame loads the design
 * data, wires templates into it, checks it and the word lists, and installs it last; StartGame
 * then registers scenes, builds the first and resumes an unfinished level. StartDaily can follow
 * to replace that scene with a daily level. Faults that stop the start go through Refuse, while
 * lesser ones are only logged as warnings.
 */
#include "content/GameSetup.h"
#include "content/PracticeTemplates.h"
#include "flow/GameManager.h"

#include <filesystem>
#include <iostream>

#include "content/DailyTemplates.h"
#include "content/LevelScene.h"
#include "content/MainMenuScene.h"
#include "content/ResumeNoticeTemplate.h"
#include "content/RowTemplates.h"
#include "content/StartupScene.h"
#include "content/Wiring.h"
#include "daily/DailyDate.h"
#include "daily/DailyPlay.h"
#include "data/DesignDataLoader.h"
#include "data/GameDesignData.h"
#include "engine/Engine.h"
#include "flow/CurrentLevel.h"
#include "record/LevelResume.h"
#include "words/CampaignWords.h"
#include "words/GameDictionary.h"

namespace content {

namespace {
constexpr int kBadInput = 2;
constexpr int kLevelScene = 2;  // as registered below

// Hands the message to the caller or to standard error, never both, and returns the code so that a
// caller can report and leave in one statement.
int Refuse(const std::string& message, std::string* fault) {
    if (fault)
        *fault = message;
    else
        std::cerr << message << std::endl;
    return kBadInput;
}

// The file names complete signs by style; a style content does not know is a fault of the
// file, named like the loader's own.
std::string UnknownSignStyle(const GameDesignData& design, const std::string& fileLabel) {
    for (size_t i = 0; i < design.completeSignKeys.size(); ++i) {
        // A key passes only if the prefab at the same index exists and is set, so a prefab list
        // shorter than the keys is a fault too: with two prefabs, a third key is reported as
        // completeSigns[2].
        if (i < design.completeSignPrefabs.size() && design.completeSignPrefabs[i].IsSet()) continue;
        std::string known;
        for (const std::string& style : CompleteSignStyles()) known += (known.empty() ? "\"" : ", \"") + style + "\"";
        return fileLabel + ": completeSigns[" + std::to_string(i) + "]: unknown sign style \"" +
               design.completeSignKeys[i] + "\" (known: " + known + ")";
    }
    return {};
}
}  // namespace

int SetUpGame(engine::Engine& engine, const std::string& assetsDir, std::string* fault) {
    const int code = PrepareGame(engine, assetsDir, fault);
    if (code == 0) StartGame(engine);
    return code;
}

int PrepareGame(engine::Engine& engine, const std::string& assetsDir, std::string* fault) {
    const std::filesystem::path assets(assetsDir);
    const std::string designPath = (assets / "design.json").string();
    GameDesignData design;
    try {
        design = DesignDataLoader::LoadFile(designPath);
    } catch (const DesignDataError& e) {
        return Refuse(e.what(), fault);
    }
    WireCardTemplates(design);
    WireLevelTemplates(design);
    WireTutorialTemplates(design);

    // Must come after the wiring above, since an unset prefab is what marks a style as unknown.
    if (std::string unknown = UnknownSignStyle(design, designPath); !unknown.empty()) return Refuse(unknown, fault);

    engine::ErrorLog& log = *engine.services().log;
    // Unwired templates and missing pictures are logged but do not stop the start.
    for (const std::string& name : DesignDataLoader::UnwiredTemplates(design))
        log.Warning("design record: template " + name + " is not wired");
    for (const std::string& message : DesignDataLoader::MissingPictures(design, (assets / "art").string(), designPath))
        log.Warning(message);

    // Lists that cannot serve every level would start a game that cannot be won.
    auto servesTheCampaign = [&design](const WordLists& lists) {
        return CampaignWords::Check(lists, design, [](int length) { return CurrentLevel::FirstLettersOfRow(length); });
    };
    if (auto error = GameDictionary::Preload(*engine.services().text, &log, servesTheCampaign))
        return Refuse(*error, fault);
    // Installed only once the checks have passed, so a refused start installs nothing. The move
    // empties design, which servesTheCampaign refers to, so neither may be used after it.
    GameDesignData::Install(std::move(design));
    return 0;
}

void StartGame(engine::Engine& engine) {
    // The order counts: LoadSceneNow(0) expects "Startup" first and kLevelScene expects "Level"
    // third.
    engine.RegisterScene("Startup", &BuildStartupScene);
    engine.RegisterScene("MainMenu", &BuildMainMenuScene);
    engine.RegisterScene("Level", &BuildLevelScene);
    DailyPlay::SetResultScreen(MakeDailyResultTemplate());
    GameManager::SetPracticeResultScreen(MakePracticeResultTemplate());
    engine.LoadSceneNow(0);
    // A level left unfinished comes back as it stood, before the first frame.
    const LevelResume::Result resumed = LevelResume::ResumeUnfinished(engine, kLevelScene);
    if (!resumed.notice.empty()) {
        engine::Engine::BuildScope scope;
        MakeResumeNotice(resumed.notice);
    }
}

int StartDaily(engine::Engine& engine, int32_t day, std::string* fault) {
    std::string why;
    // On failure nothing has been started: the reason arrives in why and the current scene stays.
    const std::optional<DailyPlaying> playing = DailyPlay::Prepare(day, DailyDate::LocalToday(), &why);
    if (!playing) return Refuse(why, fault);
    // Comes before the load, so that the playing is already set when the level scene is built.
    DailyPlay::PlayNext(*playing);
    engine.LoadSceneNow(kLevelScene);
    return 0;
}

}  // namespace content
