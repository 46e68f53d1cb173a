// The file-backed services: text resources and analytics lines.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "platform/FileTextResources.h"
#include "platform/JsonLinesAnalytics.h"

namespace {

TEST(FileTextResources, ReadsPathPlusTxtUnderTheRootOnly) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "assets" / "Text");
    std::ofstream(dir.path / "assets" / "Text" / "words.txt") << "cat\ndog\n";
    std::ofstream(dir.path / "secret.txt") << "outside";
    engine::FileTextResources text(dir.path / "assets");

    EXPECT_EQ(text.Load("Text/words"), std::optional<std::string>("cat\ndog\n"));
    EXPECT_FALSE(text.Load("Text/missing"));
    for (std::string bad : {std::string("../secret"), std::string("Text/../../secret"), (dir.path / "secret").string(), std::string(""),
                            std::string("Text\\words"), std::string("Text/words\0x", 12)})
        EXPECT_FALSE(text.Load(bad)) << bad;
}

TEST(JsonLinesAnalytics, AppendsOneJsonObjectPerEvent) {
    TempDir dir;
    {
        engine::JsonLinesAnalytics analytics(dir.path);
        analytics.LevelStarted("3");
        analytics.LevelFinished(true, 300, "3");
        analytics.LevelFinished(false, 150.5, "say \"hi\"\n");
    }
    std::ifstream in(dir.path / "analytics.jsonl");
    std::string line;
    std::vector<nlohmann::json> events;
    while (std::getline(in, line)) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "level_started");
    EXPECT_EQ(events[0]["level"], "3");
    EXPECT_EQ(events[1]["event"], "level_finished");
    EXPECT_EQ(events[1]["completed"], true);
    EXPECT_EQ(events[1]["score"], 300.0);
    EXPECT_EQ(events[2]["completed"], false);
    EXPECT_EQ(events[2]["score"], 150.5);
    EXPECT_EQ(events[2]["level"], "say \"hi\"\n");
    EXPECT_TRUE(events[2]["time"].is_string());
}

}  // namespace
