#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

// Where the player's files live, and how those folders are made: private to the user
// (0700), as the XDG base directory convention asks. Saved progress goes in the data
// folder, settings in the config folder, analytics in the state folder.
class DataFolder {
public:
    static constexpr const char* kAppName = "lexideck";

    // What the choice depends on; empty texts count as unset.
    struct Environment {
        std::string xdgDataHome, home, passwordHome, xdgConfigHome, xdgStateHome;
        static Environment OfThisProcess();
    };

    enum class Kind { Data, Config, State };

    // $XDG_DATA_HOME/lexideck when that is an absolute path, else <home>/.local/share/lexideck
    // with home from $HOME, else from the password database. Without any home there is no
    // default: error says why, and nothing is returned (never the current folder).
    static std::optional<std::filesystem::path> Default(const Environment& env, std::string& error);
    // The same for each kind: $XDG_CONFIG_HOME or ~/.config, $XDG_STATE_HOME or ~/.local/state.
    static std::optional<std::filesystem::path> Default(const Environment& env, Kind kind, std::string& error);

    // Makes the folder and any missing parent with mode 0700; true when it is a folder now.
    static bool Create(const std::filesystem::path& folder, std::error_code& ec);
};

}  // namespace engine
