#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "saves/DataFolder.h"

namespace engine {

// The folders a desktop copy keeps the player's files in: saved progress in the data
// folder, settings in the config folder, analytics in the state folder.
struct PlayerFolders {
    std::filesystem::path data, config, state;

    // The XDG base directories; nothing, with error saying why, when there is no home.
    static std::optional<PlayerFolders> Defaults(const DataFolder::Environment& env, std::string& error);
    // A folder the player named (--data-dir) holds all three, and nothing outside it is read
    // or moved: a test run or a second profile never touches the player's own settings.
    static PlayerFolders AllIn(const std::filesystem::path& folder) { return {folder, folder, folder}; }
};

}  // namespace engine
