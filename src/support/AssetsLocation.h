#pragma once
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// Where the program finds its assets without being told: an installed copy keeps them in
// <prefix>/share/lexideck beside <prefix>/bin (or wherever the build's install folders put
// them, given as a path relative to the program's folder), a build folder has them as
// assets/ beside the program. Both are found from the program's own folder, so no path of
// the machine that built it is needed. A folder counts only when it holds the design record.
class AssetsLocation {
public:
    static constexpr const char* kMarkerFile = "design.json";
    static constexpr const char* kInstalledFromProgram = "../share/lexideck";

    // The folders looked at, in order, for a program in programDir.
    static std::vector<std::filesystem::path> Candidates(
        const std::filesystem::path& programDir,
        const std::filesystem::path& installedFromProgram = kInstalledFromProgram);
    // The first candidate that holds the design record, if any.
    static std::optional<std::filesystem::path> Find(
        const std::filesystem::path& programDir,
        const std::filesystem::path& installedFromProgram = kInstalledFromProgram);
    static bool HoldsAssets(const std::filesystem::path& folder);
};

}  // namespace engine
