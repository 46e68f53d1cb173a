// Where progress goes when no folder is named, and how the folder is made.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "data/TempDir.h"
#include "saves/DataFolder.h"

using engine::DataFolder;

TEST(DataFolderTest, DefaultFollowsXdgThenHomeThenThePasswordDatabase) {
    struct Case {
        DataFolder::Environment env;
        const char* expected;  // nullptr: refused
    };
    // The last two values, for config and state, are set in every row and must not sway the data
    // folder. A relative or empty value counts as unset: relative/data is passed over and /home/a
    // gives /home/a/.local/share/lexideck.
    const Case cases[] = {
        {{"/x/data", "/home/a", "/home/p", "/x/config", "/x/state"}, "/x/data/lexideck"},
        {{"relative/data", "/home/a", "/home/p", "/x/config", "/x/state"}, "/home/a/.local/share/lexideck"},
        {{"", "/home/a", "/home/p", "/x/config", "/x/state"}, "/home/a/.local/share/lexideck"},
        {{"", "", "/home/p", "/x/config", "/x/state"}, "/home/p/.local/share/lexideck"},
        {{"", "", "", "/x/config", "/x/state"}, nullptr},
        {{"", "relative", "", "/x/config", "/x/state"}, nullptr},  // never under whatever folder the game was started in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env.xdgDataHome + "|" + c.env.home + "|" + c.env.passwordHome);
        std::string error;
        auto chosen = DataFolder::Default(c.env, error);
        if (c.expected) {
            ASSERT_TRUE(chosen);
            EXPECT_EQ(chosen->string(), c.expected);
        } else {
            EXPECT_FALSE(chosen);
            // A refusal must name the option by which the player can choose a folder.
            EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
        }
    }
}

// Settings and analytics each have a folder of their own, found the same way.
TEST(DataFolderTest, ConfigAndStateFollowTheirOwnXdgVariablesThenHome) {
    using Kind = DataFolder::Kind;
    struct Case {
        DataFolder::Environment env;
        Kind kind;
        const char* expected;  // nullptr: refused
    };
    // A folder from an XDG variable gets just the game's name added, while one under home also
    // gets .config or .local/state. The data variable is set in the first four rows and must be
    // ignored here.
    const Case cases[] = {
        {{"/x/data", "/home/a", "", "/x/config", "/x/state"}, Kind::Config, "/x/config/lexideck"},
        {{"/x/data", "/home/a", "", "/x/config", "/x/state"}, Kind::State, "/x/state/lexideck"},
        {{"/x/data", "/home/a", "", "", ""}, Kind::Config, "/home/a/.config/lexideck"},
        {{"/x/data", "/home/a", "", "rel", "rel"}, Kind::State, "/home/a/.local/state/lexideck"},
        {{"", "", "/home/p", "", ""}, Kind::State, "/home/p/.local/state/lexideck"},
        {{"", "", "", "", ""}, Kind::Config, nullptr},
    };
    for (const Case& c : cases) {
        // The trace needs a real string, so a refused case is given a word in place of its null
        // pointer.
        SCOPED_TRACE(c.expected ? c.expected : "refused");
        std::string error;
        auto chosen = DataFolder::Default(c.env, c.kind, error);
        if (c.expected) {
            ASSERT_TRUE(chosen);
            EXPECT_EQ(chosen->string(), c.expected);
        } else {
            EXPECT_FALSE(chosen);
            EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
        }
    }
}

TEST(DataFolderTest, MissingFoldersAreMadePrivate) {
    TempDir dir;
    // Two levels are missing, so Create has to make the parent as well.
    const auto folder = dir.path / "share" / "lexideck";
    std::error_code ec;
    ASSERT_TRUE(DataFolder::Create(folder, ec)) << ec.message();
    // The parent is checked too: std::filesystem::create_directories alone would leave both at
    // 0777 less the umask, often 0755, open for others to read.
    for (const auto& made : {dir.path / "share", folder}) {
        struct stat st {};
        ASSERT_EQ(stat(made.c_str(), &st), 0);
        // The mask drops the file type bits from st_mode, leaving the permissions: 0700 is full
        // access for the owner and none for others.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
    EXPECT_TRUE(DataFolder::Create(folder, ec)) << "an existing folder is fine";
}
