/*
 * Checks which folder is taken for the assets, given the folder the program runs from. Each layout
 * gets its own temporary tree, in which MakeAssets marks the folders that count; Find is then
 * asked from the program folder and its answer compared with the expected one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/TempDir.h"
#include "support/AssetsLocation.h"

namespace fs = std::filesystem;
using engine::AssetsLocation;

namespace {

// The marker is what makes a folder count, so its content is a bare stub. The temporary stream
// closes at the end of the statement, before Find looks.
void MakeAssets(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / AssetsLocation::kMarkerFile) << "{}";
}

struct Layout {
    const char* name;
    std::vector<const char*> assetFolders;  // relative to the temporary root
    const char* programDir;
    const char* expected;  // relative to the root; empty when nothing should be found
    const char* installedFromProgram = AssetsLocation::kInstalledFromProgram;
};

TEST(AssetsLocationTest, FindsTheInstalledShareFolderFirstThenTheBuildFolderCopy) {
    const std::vector<Layout> layouts = {
        {"installed", {"usr/share/lexideck"}, "usr/bin", "usr/share/lexideck"},
        {"installed, trailing separator", {"usr/share/lexideck"}, "usr/bin/", "usr/share/lexideck"},
        {"build folder", {"build/assets"}, "build", "build/assets"},
        {"both: the installed copy wins", {"p/share/lexideck", "p/bin/assets"}, "p/bin", "p/share/lexideck"},
        {"a share folder without the design record does not count",
         {"p/bin/assets"},
         "p/bin",
         "p/bin/assets"},
        {"nothing there", {}, "usr/bin", ""},
        {"other install folders", {"usr/share/games/lexideck"}, "usr/games", "usr/share/games/lexideck",
         "../share/games/lexideck"},
    };
    for (const Layout& layout : layouts) {
        TempDir root;
        for (const char* folder : layout.assetFolders) MakeAssets(root.path / folder);
        // An empty share folder must not be taken for the assets.
        fs::create_directories(root.path / "p/share/lexideck");
        // The program folder has to exist, because a path such as
        // usr/games/../share/games/lexideck is resolved through it.
        fs::create_directories(root.path / layout.programDir);

        auto found = AssetsLocation::Find(root.path / layout.programDir, layout.installedFromProgram);
        if (*layout.expected == '\0') {
            EXPECT_FALSE(found) << layout.name << ": found " << found.value_or("");
        } else {
            ASSERT_TRUE(found) << layout.name;
            // Both sides are normalised, since a found path may still hold ".." and differ as text
            // while naming the same folder.
            EXPECT_EQ(fs::weakly_canonical(*found), fs::weakly_canonical(root.path / layout.expected))
                << layout.name;
        }
    }
}

}  // namespace
