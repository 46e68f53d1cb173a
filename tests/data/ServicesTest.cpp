// The file-backed services: text resources and analytics lines.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "BuildLimits.h"
#include "TempDir.h"
#include "engine/Doubles.h"
#include "support/FileTextResources.h"
#include "support/JsonLinesAnalytics.h"

namespace {

// The file secret.txt really exists one level above the root. A loader that climbed out would find
// text there, so the refusals below cannot pass merely because there is nothing to read.
TEST(FileTextResources, ReadsPathPlusTxtUnderTheRootOnly) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "assets" / "Text");
    std::ofstream(dir.path / "assets" / "Text" / "words.txt") << "cat\ndog\n";
    std::ofstream(dir.path / "secret.txt") << "outside";
    engine::FileTextResources text(dir.path / "assets");

    EXPECT_EQ(text.Load("Text/words"), std::optional<std::string>("cat\ndog\n"));
    EXPECT_FALSE(text.Load("Text/missing"));
    // Each bad path is aimed at one way out or one odd spelling: a leading "..", a ".." further
    // in, an absolute path (joining one to a root with std::filesystem drops the root), an empty
    // path, a backslash, and an embedded NUL. The length 12 counts ten characters of "Text/words",
    // the NUL and the x; without it the string would end at the NUL and name the good file.
    for (std::string bad : {std::string("../secret"), std::string("Text/../../secret"), (dir.path / "secret").string(), std::string(""),
                            std::string("Text\\words"), std::string("Text/words\0x", 12)})
        EXPECT_FALSE(text.Load(bad)) << bad;
}

TEST(JsonLinesAnalytics, AppendsOneJsonObjectPerEvent) {
    TempDir dir;
    {
        // The inner block destroys the writer before the file is read back.
        engine::JsonLinesAnalytics analytics(dir.path);
        analytics.LevelStarted("3");
        analytics.LevelFinished(true, 300, "3");
        // The quotes and the line feed must be escaped inside the JSON. A raw line feed would
        // split this event over two lines, and parsing the first half would throw.
        analytics.LevelFinished(false, 150.5, "say \"hi\"\n");
    }
    std::ifstream in(dir.path / "analytics.jsonl");
    std::string line;
    std::vector<nlohmann::json> events;
    while (std::getline(in, line)) events.push_back(nlohmann::json::parse(line));
    // An ASSERT, because the indexing below would run past the end of the vector if an event were
    // missing.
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

// A level name is the player's data file's text and may hold any bytes; every line must
// still be JSON a strict reader takes, with the bad bytes replaced, never passed through.
TEST(JsonLinesAnalytics, BytesThatAreNotUtf8NeverReachTheFile) {
    TempDir dir;
    // The first four strings are not valid UTF-8. The last one is valid but holds a NUL, so it is
    // built with its length, 3; a plain literal would stop after "a".
    const std::string bad[] = {"\xff\xfe", "caf\xc3", "\xc0\xaf", "\xed\xa0\x80", std::string("a\0b", 3)};
    {
        engine::JsonLinesAnalytics analytics(dir.path);
        for (const std::string& level : bad) analytics.LevelStarted(level);
        // JSON has no way to write NaN, so this score has to come back as null while the line
        // still parses.
        analytics.LevelFinished(true, std::numeric_limits<double>::quiet_NaN(), "caf\xc3\xa9");
    }
    std::ifstream in(dir.path / "analytics.jsonl", std::ios::binary);
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(in, line);) {
        SCOPED_TRACE(line);
        // The parser throws on malformed input, bad UTF-8 included. The trace above puts the
        // offending line in the failure message.
        ASSERT_NO_THROW(events.push_back(nlohmann::json::parse(line)));
    }
    ASSERT_EQ(events.size(), std::size(bad) + 1);
    // With five names, i runs from 0 to 3 and leaves out the NUL name, which is valid and must
    // come back unchanged. The three bytes searched for are the UTF-8 form of U+FFFD, the
    // replacement character.
    for (size_t i = 0; i + 1 < std::size(bad); ++i)
        EXPECT_NE(events[i]["level"].get<std::string>().find("\xef\xbf\xbd"), std::string::npos) << i;
    EXPECT_EQ(events[std::size(bad) - 1]["level"], std::string("a\0b", 3));
    EXPECT_EQ(events.back()["level"], "caf\xc3\xa9");  // good UTF-8 stays as it is
    EXPECT_TRUE(events.back()["score"].is_null());
}

// A last piece without a line feed still counts as a line here, so the result cannot show whether
// the file was properly ended; EndsWithLineFeed tells that. A file that cannot be opened gives an
// empty vector.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool EndsWithLineFeed(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !all.empty() && all.back() == '\n';
}

TEST(JsonLinesAnalytics, ALineCutByAnEarlierRunIsClosedBeforeTheNextEvent) {
    TempDir dir;
    // The fragment stops in the middle of a key and has no line feed, as a run killed during a
    // write would leave it.
    std::ofstream(dir.path / "analytics.jsonl") << "{\"event\":\"level_started\",\"lev";
    // The temporary is destroyed at the end of this statement, before the file is read.
    engine::JsonLinesAnalytics(dir.path).LevelStarted("4");
    auto lines = LinesOf(dir.path / "analytics.jsonl");
    // The fragment stays as a line of its own and remains broken JSON, so just the second line is
    // parsed.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["level"], "4");
    EXPECT_TRUE(EndsWithLineFeed(dir.path / "analytics.jsonl"));
}

// A file size limit makes the disk take only part of a write, as a full disk does.
TEST(JsonLinesAnalytics, AWriteTheDiskCutsShortLeavesNoPartOfTheLine) {
    SKIP_UNLESS_FILE_SIZE_CAN_BE_LIMITED();
    TempDir dir;
    engine::RecordingLog log;
    engine::JsonLinesAnalytics analytics(dir.path, &log);
    analytics.LevelStarted("1");
    // The size after one whole line is the mark the file must return to when the next write is
    // cut.
    const auto size = std::filesystem::file_size(analytics.FilePath());
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead, so this has to come before the limit is set.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Ten more bytes fit, less than any event line needs, so the write starts and is then cut.
    // Lowering just the soft limit lets the process raise it again without privileges.
    tight.rlim_cur = size + 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    analytics.LevelFinished(true, 300, "1");
    // The limit holds for the whole process, so it is lifted before any check can leave the test
    // early.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(std::filesystem::file_size(analytics.FilePath()), size);
    EXPECT_EQ(log.warnings.size(), 1u);
    // The cut event is lost, not repeated: the file ends with the first line and this one, two in
    // all.
    analytics.LevelFinished(true, 300, "1");
    for (const std::string& line : LinesOf(analytics.FilePath())) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    EXPECT_EQ(LinesOf(analytics.FilePath()).size(), 2u);
}

TEST(JsonLinesAnalytics, TheFileIsPrivateAndRotatesToOneOldFilePastItsLimit) {
    TempDir dir;
    constexpr std::uintmax_t kLimit = 400;
    engine::JsonLinesAnalytics analytics(dir.path, nullptr, kLimit);
    // The event and level fields alone make a line of at least 38 bytes, so 30 events need over
    // 1100 bytes while two files of 400 hold 800. The file therefore turns more than once, and the
    // old one has to be replaced.
    for (int i = 0; i < 30; ++i) analytics.LevelStarted(std::to_string(i));
    const auto current = dir.path / "analytics.jsonl", old = dir.path / "analytics.jsonl.1";
    ASSERT_TRUE(std::filesystem::exists(old));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "analytics.jsonl.2"));
    for (const auto& file : {current, old}) {
        EXPECT_LE(std::filesystem::file_size(file), kLimit) << file;
        struct stat st {};
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        // The mask keeps the permission bits: read and write for the owner, nothing for group or
        // others.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
        for (const std::string& line : LinesOf(file)) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
    auto lines = LinesOf(current);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(nlohmann::json::parse(lines.back())["level"], "29");
    auto before = LinesOf(old);
    // The newest event of the old file and the first of the current one must be neighbours: if the
    // old file ends with 19, the current one starts with 20.
    EXPECT_EQ(std::stoi(nlohmann::json::parse(before.back())["level"].get<std::string>()) + 1,
              std::stoi(nlohmann::json::parse(lines.front())["level"].get<std::string>()))
        << "no event is lost at the turn";
}

// An old file that cannot be made (a folder stands in its place) must not let the current
// one grow without end: it starts afresh at its limit instead, said once.
TEST(JsonLinesAnalytics, StaysWithinItsLimitWhenTheOldFileCannotBeMade) {
    TempDir dir;
    constexpr std::uintmax_t kLimit = 400;
    const auto current = dir.path / "analytics.jsonl", old = dir.path / "analytics.jsonl.1";
    // The folder has content, so neither a rename over it nor a plain remove can clear the way.
    std::filesystem::create_directories(old / "inside");
    engine::RecordingLog log;
    engine::JsonLinesAnalytics analytics(dir.path, &log, kLimit);
    // Sixty events reach the limit several times, yet one warning is expected for the whole run.
    for (int i = 0; i < 60; ++i) analytics.LevelStarted(std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(current), kLimit);
    EXPECT_TRUE(std::filesystem::is_directory(old / "inside")) << "the folder is left alone";
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find(old.string()), std::string::npos) << log.warnings[0];
    auto lines = LinesOf(current);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(nlohmann::json::parse(lines.back())["level"], "59");
}

// Analytics never go through a link to a file elsewhere; the warning names the link.
TEST(JsonLinesAnalytics, AFileThatIsASymbolicLinkIsNotFollowed) {
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.1"}) {
        SCOPED_TRACE(name);
        TempDir dir, outside;
        const auto target = outside.path / "elsewhere.txt";
        std::ofstream(target) << "someone's notes\n";
        std::filesystem::create_symlink(target, dir.path / name);
        // For the old file's name the link matters only at a turn. These 501 bytes already exceed
        // the limit of 400, so the first event has to turn the file.
        if (std::string(name) == "analytics.jsonl.1") std::ofstream(dir.path / "analytics.jsonl") << std::string(500, 'x') << "\n";
        engine::RecordingLog log;
        engine::JsonLinesAnalytics analytics(dir.path, &log, 400);
        analytics.LevelStarted("1");
        analytics.LevelStarted("2");
        EXPECT_EQ(ReadAll(target), "someone's notes\n");
        // When the old file's name is the link, the test asks only that the target is untouched;
        // the warning and the link itself are checked for the current file.
        if (std::string(name) == "analytics.jsonl") {
            ASSERT_EQ(log.warnings.size(), 1u);
            EXPECT_NE(log.warnings[0].find((dir.path / name).string()), std::string::npos) << log.warnings[0];
            EXPECT_NE(log.warnings[0].find("symbolic link"), std::string::npos) << log.warnings[0];
            EXPECT_TRUE(std::filesystem::is_symlink(dir.path / name));
        }
    }
}

}  // namespace
