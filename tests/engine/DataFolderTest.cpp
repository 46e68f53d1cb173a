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
    const Case cases[] = {
        {{"/x/data", "/home/a", "/home/p"}, "/x/data/lexideck"},
        {{"relative/data", "/home/a", "/home/p"}, "/home/a/.local/share/lexideck"},
        {{"", "/home/a", "/home/p"}, "/home/a/.local/share/lexideck"},
        {{"", "", "/home/p"}, "/home/p/.local/share/lexideck"},
        {{"", "", ""}, nullptr},
        {{"", "relative", ""}, nullptr},  // never under whatever folder the game was started in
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
            EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
        }
    }
}

TEST(DataFolderTest, MissingFoldersAreMadePrivate) {
    TempDir dir;
    const auto folder = dir.path / "share" / "lexideck";
    std::error_code ec;
    ASSERT_TRUE(DataFolder::Create(folder, ec)) << ec.message();
    for (const auto& made : {dir.path / "share", folder}) {
        struct stat st {};
        ASSERT_EQ(stat(made.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
    EXPECT_TRUE(DataFolder::Create(folder, ec)) << "an existing folder is fine";
}
