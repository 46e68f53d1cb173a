/*
 * Picks the folder for each kind of player file from the environment, and makes folders private to
 * the user. OfThisProcess gathers the inputs once, and Default works from them alone without
 * touching the disk, so its choice can be tried with made-up values. Create is a separate step, as
 * a chosen folder may not exist yet.
 */
#include "saves/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string EnvOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string PasswordHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no limit to suggest, hence the fixed size to fall back on.
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_dir) return "";
    // pw_dir points into buf, so the text has to be copied into the returned string before buf
    // goes.
    return found->pw_dir;
}
}  // namespace

DataFolder::Environment DataFolder::Environment::OfThisProcess() {
    return {EnvOrEmpty("XDG_DATA_HOME"), EnvOrEmpty("HOME"), PasswordHome(), EnvOrEmpty("XDG_CONFIG_HOME"),
            EnvOrEmpty("XDG_STATE_HOME")};
}

std::optional<fs::path> DataFolder::Default(const Environment& env, std::string& error) {
    return Default(env, Kind::Data, error);
}

std::optional<fs::path> DataFolder::Default(const Environment& env, Kind kind, std::string& error) {
    struct Place {
        const std::string& xdg;
        const char* variable;
        fs::path underHome;
    };
    const Place place = kind == Kind::Config  ? Place{env.xdgConfigHome, "XDG_CONFIG_HOME", ".config"}
                        : kind == Kind::State ? Place{env.xdgStateHome, "XDG_STATE_HOME", fs::path(".local") / "state"}
                                              : Place{env.xdgDataHome, "XDG_DATA_HOME", fs::path(".local") / "share"};
    // A relative XDG value is passed over like an unset one. For Config, "/x" gives /x/lexideck;
    // with "x" and a HOME of /home/u the result is /home/u/.config/lexideck.
    if (!place.xdg.empty() && fs::path(place.xdg).is_absolute()) return fs::path(place.xdg) / kAppName;
    // A relative home would put the files wherever the game happened to be started.
    for (const std::string* home : {&env.home, &env.passwordHome})
        if (!home->empty() && fs::path(*home).is_absolute()) return fs::path(*home) / place.underHome / kAppName;
    error = std::string("no home folder to keep progress in (neither ") + place.variable +
            " nor HOME is set, and the user has no home in the password database); name one with --data-dir DIR";
    return std::nullopt;
}

bool DataFolder::Create(const fs::path& folder, std::error_code& ec) {
    ec.clear();
    fs::path built;
    for (const fs::path& part : folder) {
        built /= part;
        if (fs::is_directory(built, ec)) continue;
        // EEXIST is let through because another process may make the folder after the check above.
        // If a plain file has the name instead, a later mkdir or the last check fails.
        if (mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            ec.assign(errno, std::generic_category());
            return false;
        }
    }
    ec.clear();
    return fs::is_directory(folder, ec);
}

}  // namespace engine
