#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "saves/PlayerFolders.h"
#include "saves/SettingsFile.h"

namespace engine {

// Older versions kept the settings among the saved progress and the analytics beside it in
// the data folder. At each start (so once in effect: after the first there is nothing left
// to move) this moves them where they now live, without loss: every copy is written whole,
// read back and checked before the original is removed, so a kill at any moment leaves the
// original, or the checked copy with the original, and the next start finishes the move.
// When the new folder cannot be made or written (read-only, say), the files stay where
// they were and are used from there, with a warning; a later start tries again.
class FilesMove {
public:
    struct Outcome {
        std::unique_ptr<SettingsFile> settings;  // nothing: the settings stay with the progress
        std::filesystem::path analyticsFolder;   // where the analytics are written
        std::vector<std::string> warnings;
    };

    // `settingKeys` are the progress keys that are settings; `stateFiles` the names of the
    // analytics files in the data folder, oldest first.
    // The settings file says through `log` when a later write fails.
    static Outcome Run(const PlayerFolders& folders, SavedIntegers& progress, const std::vector<std::string>& settingKeys,
                       const std::vector<std::string>& stateFiles, ErrorLog* log = nullptr);

    // The keys' values into the settings file in the folder (over the values it holds:
    // those in the progress were written last), then out of the progress once the file
    // reads back with them. Writes the file when it is missing, even with nothing to move,
    // so that success also says the folder takes a file.
    static bool MoveKeys(SavedIntegers& from, const std::filesystem::path& folder, const std::vector<std::string>& keys,
                         std::string& error);
    // The file's bytes appended to `to` (made when missing), checked, then `from` removed.
    // When `to` already ends with them (a move cut short after its copy), `from` is only
    // removed. Nothing to do when `from` is missing.
    static bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
};

}  // namespace engine
