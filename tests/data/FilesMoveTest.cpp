// Settings and analytics moved from the data folder, where older versions kept them, to the
// config and state folders: once, whole, and never at the cost of a file. Real files in a
// temporary folder throughout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ReadOnlyFolder.h"
#include "TempDir.h"
#include "engine/Doubles.h"
#include "saves/FilesMove.h"
#include "saves/WholeFile.h"

namespace {

namespace fs = std::filesystem;
using engine::FilesMove;
using Values = std::map<std::string, int64_t>;

const std::vector<std::string> kSettingKeys = {"settingsvolumekey", "settingsfullscreenkey"};
const std::vector<std::string> kStateFiles = {"analytics.jsonl.1", "analytics.jsonl"};

std::optional<std::string> Bytes(const fs::path& file) { return engine::WholeFile::Read(file); }
void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

struct Folders {
    TempDir dir;
    engine::PlayerFolders f{dir.path / "data", dir.path / "config", dir.path / "state"};
    Folders() { fs::create_directories(f.data); }
};

TEST(FilesMove, MovesEachFileOnceWithoutLoss) {
    struct Case {
        const char* name;
        Values progress;                          // before; a progress key besides the settings
        std::map<std::string, std::string> data;  // analytics files in the data folder before
        std::map<std::string, std::string> state;  // in the state folder before
        std::optional<Values> config;             // the settings file before
        Values settingsAfter;
        std::map<std::string, std::string> stateAfter;
    };
    const Case cases[] = {
        {"nothing to move", {{"levelsfinishedkey", 4}}, {}, {}, std::nullopt, {}, {}},
        {"settings only",
         {{"levelsfinishedkey", 4}, {"settingsvolumekey", 3}, {"settingsfullscreenkey", 1}},
         {},
         {},
         std::nullopt,
         {{"settingsvolumekey", 3}, {"settingsfullscreenkey", 1}},
         {}},
        {"settings and analytics",
         {{"levelsfinishedkey", 4}, {"settingsvolumekey", 0}},
         {{"analytics.jsonl", "{\"e\":2}\n"}, {"analytics.jsonl.1", "{\"e\":1}\n"}},
         {},
         std::nullopt,
         {{"settingsvolumekey", 0}},
         {{"analytics.jsonl", "{\"e\":2}\n"}, {"analytics.jsonl.1", "{\"e\":1}\n"}}},
        // A start killed after its copies were checked, before the originals went: the copies
        // stand, nothing doubles, and the originals go now. A temporary file left by a kill
        // during a write is no obstacle.
        {"target already holds the copy",
         {{"levelsfinishedkey", 4}, {"settingsvolumekey", 7}},
         {{"analytics.jsonl", "{\"e\":2}\n"}},
         {{"analytics.jsonl", "{\"e\":2}\n"}, {"analytics.jsonl.new", "{\"e\":"}},
         Values{{"settingsvolumekey", 7}},
         {{"settingsvolumekey", 7}},
         {{"analytics.jsonl", "{\"e\":2}\n"}}},
        // An older version started again after the move wrote on in the old places: those
        // lines join the new file after its own, and its settings, written last, win.
        {"target already present with other content",
         {{"levelsfinishedkey", 4}, {"settingsvolumekey", 2}},
         {{"analytics.jsonl", "{\"old\":1}\n"}},
         {{"analytics.jsonl", "{\"new\":1}"}},
         Values{{"settingsvolumekey", 9}, {"settingsfullscreenkey", 1}},
         {{"settingsvolumekey", 2}, {"settingsfullscreenkey", 1}},
         {{"analytics.jsonl", "{\"new\":1}\n{\"old\":1}\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders at;
        engine::MemorySavedIntegers progress;
        progress.values = c.progress;
        for (const auto& [name, text] : c.data) Put(at.f.data / name, text);
        for (const auto& [name, text] : c.state) Put(at.f.state / name, text);
        if (c.config) Put(at.f.config / "settings.txt", engine::TextSavedIntegers::Encode(*c.config));

        FilesMove::Outcome out = FilesMove::Run(at.f, progress, kSettingKeys, kStateFiles);

        EXPECT_TRUE(out.warnings.empty()) << out.warnings.front();
        ASSERT_TRUE(out.settings);
        EXPECT_EQ(out.settings->ReadBack(), c.settingsAfter);
        for (const auto& [key, value] : c.settingsAfter) EXPECT_EQ(out.settings->Get(key, -1), value) << key;
        EXPECT_EQ(out.analyticsFolder, at.f.state);
        EXPECT_EQ(progress.values, (Values{{"levelsfinishedkey", 4}})) << "the settings left the progress, nothing else";
        for (const std::string& name : kStateFiles) {
            EXPECT_FALSE(fs::exists(at.f.data / name)) << name;
            auto after = c.stateAfter.find(name);
            EXPECT_EQ(Bytes(at.f.state / name),
                      after == c.stateAfter.end() ? std::nullopt : std::optional<std::string>(after->second))
                << name;
        }
        // A second start finds nothing more to move and changes nothing.
        FilesMove::Outcome again = FilesMove::Run(at.f, progress, kSettingKeys, kStateFiles);
        EXPECT_TRUE(again.warnings.empty());
        EXPECT_EQ(again.settings->ReadBack(), c.settingsAfter);
        for (const auto& [name, text] : c.stateAfter) EXPECT_EQ(Bytes(at.f.state / name), text) << name;
    }
}

// Folders that cannot take the files leave everything where it was, in use from there.
TEST(FilesMove, AReadOnlyTargetLeavesEverythingInPlace) {
    Folders at;
    engine::MemorySavedIntegers progress;
    progress.values = {{"levelsfinishedkey", 4}, {"settingsvolumekey", 3}};
    Put(at.f.data / "analytics.jsonl", "{\"e\":1}\n");
    fs::create_directories(at.f.config);
    fs::create_directories(at.f.state);
    FilesMove::Outcome out;
    {
        ReadOnlyFolder config(at.f.config), state(at.f.state);
        out = FilesMove::Run(at.f, progress, kSettingKeys, kStateFiles);
    }
    EXPECT_FALSE(out.settings) << "the settings stay with the progress";
    EXPECT_EQ(out.analyticsFolder, at.f.data);
    EXPECT_EQ(out.warnings.size(), 2u);
    EXPECT_EQ(progress.values, (Values{{"levelsfinishedkey", 4}, {"settingsvolumekey", 3}}));
    EXPECT_EQ(Bytes(at.f.data / "analytics.jsonl"), "{\"e\":1}\n");
    EXPECT_TRUE(fs::is_empty(at.f.config));
    EXPECT_TRUE(fs::is_empty(at.f.state));

    // Once the folders take files, the next start moves everything.
    out = FilesMove::Run(at.f, progress, kSettingKeys, kStateFiles);
    EXPECT_TRUE(out.warnings.empty());
    ASSERT_TRUE(out.settings);
    EXPECT_EQ(out.settings->Get("settingsvolumekey", -1), 3);
    EXPECT_EQ(Bytes(at.f.state / "analytics.jsonl"), "{\"e\":1}\n");
    EXPECT_FALSE(fs::exists(at.f.data / "analytics.jsonl"));
}

// A folder the player named holds everything: the settings leave the progress for a file
// beside it, the analytics stay where they are, and no other folder is made.
TEST(FilesMove, AFolderThePlayerNamedKeepsEverythingInIt) {
    TempDir dir;
    const engine::PlayerFolders f = engine::PlayerFolders::AllIn(dir.path / "mine");
    fs::create_directories(f.data);
    Put(f.data / "analytics.jsonl", "{\"e\":1}\n");
    engine::MemorySavedIntegers progress;
    progress.values = {{"settingsfullscreenkey", 1}};
    FilesMove::Outcome out = FilesMove::Run(f, progress, kSettingKeys, kStateFiles);
    EXPECT_TRUE(out.warnings.empty());
    ASSERT_TRUE(out.settings);
    EXPECT_EQ(out.settings->FilePath(), f.data / "settings.txt");
    EXPECT_EQ(out.settings->ReadBack(), (Values{{"settingsfullscreenkey", 1}}));
    EXPECT_EQ(out.analyticsFolder, f.data);
    EXPECT_EQ(Bytes(f.data / "analytics.jsonl"), "{\"e\":1}\n");
    EXPECT_TRUE(progress.values.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

// A settings file that does not read is kept for the player to look at, not overwritten.
TEST(FilesMove, AnUnreadableSettingsFileIsSetAside) {
    Folders at;
    Put(at.f.config / "settings.txt", "volume = loud\n");
    engine::MemorySavedIntegers progress;
    FilesMove::Outcome out = FilesMove::Run(at.f, progress, kSettingKeys, kStateFiles);
    ASSERT_EQ(out.warnings.size(), 1u);
    EXPECT_NE(out.warnings[0].find("settings.txt.unreadable"), std::string::npos) << out.warnings[0];
    EXPECT_EQ(Bytes(at.f.config / "settings.txt.unreadable"), "volume = loud\n");
    ASSERT_TRUE(out.settings);
    EXPECT_EQ(out.settings->ReadBack(), Values{});
}

}  // namespace

namespace {

// A settings file whose folder stops taking writes: the change stays in effect, the log
// hears of it once, and the next change that lands writes it too.
TEST(SettingsFile, AFailedWriteIsSaidOnceAndWrittenWithTheNextChangeThatLands) {
    TempDir dir;
    engine::RecordingLog log;
    engine::SettingsFile settings(dir.path, &log);
    settings.Set("settingsvolumekey", 4);
    {
        ReadOnlyFolder readOnly(dir.path);
        settings.Set("settingsvolumekey", 2);
        settings.Set("settingshapticskey", 0);
    }
    EXPECT_EQ(settings.Get("settingsvolumekey", -1), 2);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("cannot save the settings"), std::string::npos) << log.warnings[0];
    EXPECT_EQ(settings.ReadBack(), (Values{{"settingsvolumekey", 4}}));
    settings.Set("settingsfullscreenkey", 1);
    EXPECT_EQ(settings.ReadBack(),
              (Values{{"settingsvolumekey", 2}, {"settingshapticskey", 0}, {"settingsfullscreenkey", 1}}));
    EXPECT_EQ(engine::SettingsFile(dir.path).Get("settingsvolumekey", -1), 2) << "read back by a new start";
}

}  // namespace
