/*
 * Picks the assets folder by trying the installed place, then the build folder's, and taking the
 * first that holds the marker file.
 */
#include "support/AssetsLocation.h"

#include <system_error>

namespace fs = std::filesystem;

namespace engine {

std::vector<fs::path> AssetsLocation::Candidates(const fs::path& programDir, const fs::path& installedFromProgram) {
    const fs::path dir = programDir.lexically_normal();
    // A trailing separator leaves an empty file name; the folder itself is its parent then.
    const fs::path self = dir.has_filename() ? dir : dir.parent_path();
    // With the default, /opt/x/bin gives /opt/x/share/lexideck, then /opt/x/bin/assets.
    return {(self / installedFromProgram).lexically_normal(), self / "assets"};
}

std::optional<fs::path> AssetsLocation::Find(const fs::path& programDir, const fs::path& installedFromProgram) {
    for (const fs::path& candidate : Candidates(programDir, installedFromProgram))
        if (HoldsAssets(candidate)) return candidate;
    return std::nullopt;
}

bool AssetsLocation::HoldsAssets(const fs::path& folder) {
    std::error_code ec;
    // With the error code passed, a missing or unreadable folder gives false instead of throwing.
    return fs::is_regular_file(folder / kMarkerFile, ec);
}

}  // namespace engine
