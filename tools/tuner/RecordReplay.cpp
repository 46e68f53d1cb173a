/*
 * Replays one exported level record from the command line. The file's text is read under a size
 * limit and parsed into a record, then a fresh engine world is set up and LevelReplay plays the
 * record in it. Each stage reports its fault on `err` and ends with 1, so the result line on `out`
 * appears only after a replay without a fault.
 */
#include "RecordReplay.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "content/LevelScene.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "record/GameVersion.h"
#include "record/LevelReplay.h"
#include "record/RecordText.h"
#include "support/FileTextResources.h"
#include "words/GameDictionary.h"

namespace {

bool ReadRecordFile(const std::string& path, std::string& text, std::string& fault) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        fault = "cannot be read (" + ec.message() + ")";
        return false;
    }
    // The size is checked before any byte is loaded, so an oversized file costs no memory. `text`
    // is set only on success; an empty file passes here with empty text and is left to the parser.
    if (size > RecordText::kMostBytes) {
        fault = "too large for a level record (" + std::to_string(size) + " bytes; at most " +
                std::to_string(RecordText::kMostBytes) + ")";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        fault = "cannot be read";
        return false;
    }
    text = bytes.str();
    return true;
}

}  // namespace

void SetUpReplayWorld(engine::Engine& world, const std::string& assetsDir) {
    world.SetScreenSize(1080, 1920);
    auto& s = world.services();
    s.log = std::make_unique<engine::RecordingLog>();
    s.text = std::make_unique<engine::FileTextResources>(std::filesystem::path(assetsDir));
    s.saved = std::make_unique<engine::MemorySavedIntegers>();
    s.audio = std::make_unique<engine::SilentAudioDevice>();
    world.CreateObject("GameDictionary")->AddComponent<GameDictionary>();
    // Only the scene's builder is registered here; this function loads no level itself.
    world.RegisterScene("Level", [] { content::BuildLevelScene(); });
}

int ReplayRecordFile(const std::string& path, const std::string& assetsDir, std::ostream& out, std::ostream& err) {
    std::string text, fault;
    if (!ReadRecordFile(path, text, fault)) {
        err << "lexideck-tuner: " << path << ": " << fault << "\n";
        return 1;
    }
    const RecordText::Read read = RecordText::Parse(text);
    if (!read.record) {
        err << "lexideck-tuner: " << path << ": " << read.fault << "\n";
        return 1;
    }
    const LevelRecord& record = *read.record;
    // Another game version is a notice, not a failure: the replay still runs, and its own fault
    // alone decides the exit code.
    if (record.gameVersion != GameVersion::Current())
        err << "lexideck-tuner: " << path << ": recorded on version " << record.gameVersion << ", played on "
            << GameVersion::Current() << "\n";
    engine::Engine world;
    SetUpReplayWorld(world, assetsDir);
    const LevelReplay::Result result = LevelReplay::Play(world, record, 0);
    if (!result.fault.empty()) {
        err << "lexideck-tuner: " << path << ": " << result.fault << "\n";
        return 1;
    }
    out << "level " << record.level << ": " << result.end.Describe() << " (" << result.frames << " frames, "
        << record.actions.size() << " actions)\n";
    return 0;
}
