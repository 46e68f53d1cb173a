// The design file loader: the shipped file and a small fixture load; every kind of fault
// stops with one message that names the file, the field and what is wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "data/DesignDataLoader.h"

namespace {

using nlohmann::json;

// Gives the fixture's text anew on each call, so a test can change its own parsed copy without
// touching another test's. A file that does not open gives an empty string here, and the failure
// shows only when the caller parses it.
std::string ReadFixture() {
    std::ifstream in(std::string(LEXIDECK_TEST_FIXTURES) + "/design_valid.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The message of the DesignDataError that load throws; "accepted" when it throws none.
std::string MessageOf(const std::function<void()>& load) {
    // Only DesignDataError is turned into text. Any other exception passes through and fails the
    // test, so a loader that lets a library exception escape is noticed.
    try {
        load();
    } catch (const DesignDataError& e) {
        // The return type is std::string, so the text is copied before the exception that owns it
        // is destroyed.
        return e.what();
    }
    return "accepted";
}

TEST(DesignDataLoader, TheShippedFileLoads) {
    GameDesignData d = DesignDataLoader::LoadFile(std::string(LEXIDECK_TEST_ASSETS) + "/design.json");
    EXPECT_FALSE(d.levels.empty());
    EXPECT_FALSE(d.playerRanksInOrder.empty());
    // Three is what the shipped file holds, not a rule of the loader, which asks for at least one.
    // A background added to that file changes this number.
    EXPECT_EQ(d.BackgroundSprites().size(), 3u);
    EXPECT_EQ(d.completeSignPrefabs.size(), d.completeSignKeys.size());
}

TEST(DesignDataLoader, TheFixtureLoadsWithDefaultsForWhatItLeavesOut) {
    GameDesignData d = DesignDataLoader::Parse(ReadFixture(), "design.json");
    EXPECT_EQ(d.jokerCardPrice, 200);  // not in the file
    EXPECT_EQ(d.undoPrice, 150);
    EXPECT_EQ(d.multiplierStartIndex, 2);
    // The sizes are asserted before the elements are read, because indexing past the end of a
    // short vector would be undefined behaviour instead of a failed check.
    ASSERT_EQ(d.multiplierColors.size(), 3u);
    EXPECT_EQ(d.multiplierColors[0], (engine::Color{0.2f, 0.8f, 0.7f, 1.0f}));  // alpha 1 when left out
    EXPECT_EQ(d.multiplierColors[2].a, 0.5f);
    ASSERT_EQ(d.levels.size(), 4u);
    // Places count from 1 while the list counts from 0: index 1 gives level number 2.
    EXPECT_EQ(d.levels[1].levelNumber, 2);  // its place when not given
    EXPECT_EQ(d.levels[2].wordLengths, (std::vector<int32_t>{5, 4}));
    // This level has two word rows but three targets, and it loads with the third kept. Only too
    // few targets are a fault, as the ShortTargets case shows.
    EXPECT_EQ(d.levels[2].targetCounts, (std::vector<int32_t>{1, 1, 9}));
    EXPECT_EQ(d.levels[3].cardPackSize, 40);
    ASSERT_EQ(d.playerRanksInOrder.size(), 2u);
    EXPECT_EQ(d.playerRanksInOrder[0].description, "First steps.");
    EXPECT_EQ(d.playerRanksInOrder[1].description, "");
    // The last rank may have 0 points to pass; the same 0 in an earlier rank is refused, as in
    // RankWithoutPoints.
    EXPECT_EQ(d.playerRanksInOrder[1].pointsRequiredToPass, 0);
    EXPECT_EQ(d.completeSignKeys, (std::vector<std::string>{"ribbon", "ribbon", "banner"}));
    EXPECT_EQ(d.BackgroundSprites()[2], "background_3");
}

struct Fault {
    // Also becomes the end of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // Receives the freshly parsed fixture by reference and edits it in place.
    std::function<void(json&)> change;
    const char* message;  // the whole message, after the file label
};

// The test's listing shows the case's name rather than the bytes of the struct.
void PrintTo(const Fault& f, std::ostream* out) { *out << f.name; }

class DesignFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(DesignFaults, AreNamedWithTheirField) {
    // The fixture is parsed and written out again by the JSON library, so each case differs from a
    // loadable file only by its own change. The changed document goes to the loader as text,
    // through the same Parse that the other tests use. A fault the loader overlooks comes back as
    // "accepted" and fails the comparison.
    json doc = json::parse(ReadFixture());
    GetParam().change(doc);
    EXPECT_EQ(MessageOf([&] { DesignDataLoader::Parse(doc.dump(2), "design.json"); }),
              std::string("design.json: ") + GetParam().message);
}

// Each case leaves the rest of the document valid, so that the expected message is the only one
// due. Positions in the messages count from 0. A braced list assigned to a JSON value becomes an
// array, even with one element: {2} is the list [2], not the number 2.
const Fault kFaults[] = {
    {"ShortTargets", [](json& d) { d["levels"][3]["targetCounts"] = {1, 1}; },
     "levels[3].targetCounts: 2 entries for 3 word rows"},
    {"NoLevels", [](json& d) { d["levels"] = json::array(); },
     "levels: empty list; at least one entry is needed"},
    {"NoRanks", [](json& d) { d.erase("ranks"); }, "ranks: missing"},
    {"NoBackgrounds", [](json& d) { d["backgrounds"] = json::array(); },
     "backgrounds: empty list; at least one entry is needed"},
    {"RowTooShort", [](json& d) { d["levels"][0]["wordLengths"] = {2}; },
     "levels[0].wordLengths[0]: 2 letters; a row needs at least 3"},
    {"RowBelowStartIndex",
     [](json& d) {
         // A row needs at least 3 letters and also more letters than this index. At the fixture's
         // 2 both rules give 3; at 3 the second gives 4, so the 3-letter row now fails.
         d["multiplierStartIndex"] = 3;
         // Adds one colour, itself a list of three numbers, not three separate entries.
         d["multiplierColors"].push_back({1, 1, 1});
     },
     "levels[0].wordLengths[0]: 3 letters; with multiplierStartIndex 3 a row needs at least 4"},
    {"RowWithoutColour",
     [](json& d) {
         // With start index 2, a row of 3 letters takes colour 0 and a row of 6 takes colour 3,
         // one past the last of the three. Only the second row is at fault.
         d["levels"][1]["wordLengths"] = {3, 6};
         // Two rows need two targets; setting both keeps the count of targets from being a second
         // fault.
         d["levels"][1]["targetCounts"] = {1, 1};
         // A row takes a sign by its length too, so 6 letters need completeSigns[3]. This fourth
         // sign leaves the colour as the only thing lacking.
         d["completeSigns"].push_back("ribbon");
     },
     "levels[1].wordLengths[1]: a row of 6 letters takes multiplierColors[3], but there are 3 colours"},
    {"RowWithoutSign", [](json& d) { d["completeSigns"] = {"ribbon", "ribbon"}; },
     "levels[2].wordLengths[0]: a row of 5 letters takes completeSigns[2], but there are 2 signs"},
    {"NineRows",
     [](json& d) {
         // Round brackets make nine rows of 3 letters; braces would make two rows, of 9 and 3.
         // Three letters is long enough, so only the number of rows is wrong.
         d["levels"][0]["wordLengths"] = std::vector<int>(9, 3);
         d["levels"][0]["targetCounts"] = std::vector<int>(9, 1);
     },
     "levels[0].wordLengths: 9 word rows; a level has at most 8"},
    {"TargetZero", [](json& d) { d["levels"][1]["targetCounts"][1] = 0; },
     "levels[1].targetCounts[1]: 0; every row must collect at least 1 word"},
    {"EmptyDeck", [](json& d) { d["levels"][0]["cardPackSize"] = 0; },
     "levels[0].cardPackSize: 0; must be at least 1"},
    {"RankWithoutPoints", [](json& d) { d["ranks"][0]["pointsRequiredToPass"] = 0; },
     "ranks[0].pointsRequiredToPass: 0; every rank but the last needs a positive number of points"},
    {"ColourOutOfRange", [](json& d) { d["multiplierColors"][1][2] = 1.5; },
     "multiplierColors[1][2]: 1.5 is outside [0, 1]"},
    {"ColourOfTwo", [](json& d) { d["multiplierColors"][0] = {0.5, 0.5}; },
     "multiplierColors[0]: expected a colour [r, g, b] or [r, g, b, a], found a list of 2 entries"},
    {"UnknownField", [](json& d) { d["scorePerWrod"] = 50; },
     "scorePerWrod: unknown field (known here: multiplierStartIndex, scorePerWord, jokerButtonAppearWhenBelow, "
     "jokerCardPrice, undoPrice, gameOverCardsPrice, gameOverCardsBuyAmount, lettersInRarityOrder, multiplierColors, "
     "completeSigns, backgrounds, levels, ranks)"},
    {"UnknownLevelField", [](json& d) { d["levels"][2]["cardPack"] = 3; },
     "levels[2].cardPack: unknown field (known here: levelNumber, wordLengths, targetCounts, cardPackSize)"},
    {"TextForNumber", [](json& d) { d["scorePerWord"] = "50"; },
     "scorePerWord: expected a whole number, found the text \"50\""},
    {"FractionForNumber", [](json& d) { d["levels"][0]["cardPackSize"] = 20.5; },
     "levels[0].cardPackSize: expected a whole number, found the number 20.5"},
    {"TooBigForThirtyTwoBits", [](json& d) { d["jokerCardPrice"] = 4294967296LL; },
     "jokerCardPrice: 4294967296 does not fit a 32-bit whole number"},
    {"NegativePrice", [](json& d) { d["gameOverCardsPrice"] = -1; }, "gameOverCardsPrice: -1; must be at least 0"},
    {"NegativeUndoPrice", [](json& d) { d["undoPrice"] = -5; }, "undoPrice: -5; must be at least 0"},
    // Values whose sums or products in play would leave 32 bits.
    {"TargetsThatWrapTheLevelSum", [](json& d) { d["levels"][0]["targetCounts"] = {2147483647, 2147483647}; },
     "levels[0].targetCounts[0]: 2147483647; must be at most 1000 (a level's words and points must stay within 32 bits)"},
    {"ScorePerWordThatWrapsTheSave", [](json& d) { d["scorePerWord"] = 1 << 30; },
     "scorePerWord: 1073741824; must be at most 100000 (a level's points must stay within 32 bits)"},
    {"MultiplierStartIndexAtTheLimit", [](json& d) { d["multiplierStartIndex"] = 2147483647; },
     "multiplierStartIndex: 2147483647; must be at most 1000 (a row is longer than this index)"},
    {"DeckAtTheLimit", [](json& d) { d["levels"][1]["cardPackSize"] = 2147483647; },
     "levels[1].cardPackSize: 2147483647; must be at most 10000 (the deck's count must stay within 32 bits)"},
    {"PurchaseAtTheLimit", [](json& d) { d["gameOverCardsBuyAmount"] = 2147483647; },
     "gameOverCardsBuyAmount: 2147483647; must be at most 10000 (the deck's count must stay within 32 bits)"},
    {"LevelNotAnObject", [](json& d) { d["levels"][1] = 7; }, "levels[1]: expected an object, found the number 7"},
    {"RankWithoutSprite", [](json& d) { d["ranks"][1].erase("sprite"); }, "ranks[1].sprite: missing"},
    {"BackgroundNotText", [](json& d) { d["backgrounds"][1] = true; },
     "backgrounds[1]: expected a text, found true"},
    {"LettersNotAnAlphabet", [](json& d) { d["lettersInRarityOrder"] = "ETAOINSRHDLUCMFYWGPBVKXQJJ"; },
     "lettersInRarityOrder: must hold each of the 26 capital letters A to Z exactly once"},
};

// Makes one test for each entry, named like Each/DesignFaults.AreNamedWithTheirField/ShortTargets,
// so that a single case can be run by a filter.
INSTANTIATE_TEST_SUITE_P(Each, DesignFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesignDataLoader, TextThatIsNotJsonNamesWhere) {
    // The comma after 50 promises another field, but the third line holds a closing bracket, so
    // that is where parsing stops.
    std::string m = MessageOf([] { DesignDataLoader::Parse("{\n  \"scorePerWord\": 50,\n  ]\n}", "design.json"); });
    // rfind with position 0 can match only at the very start, which makes this a test for a
    // prefix. The rest of the message is the JSON library's own wording and is left open.
    EXPECT_EQ(m.rfind("design.json: not valid JSON: ", 0), 0u) << m;
    EXPECT_NE(m.find("line 3"), std::string::npos) << m;
}

TEST(DesignDataLoader, ANumberNoDoubleHoldsIsAJsonFault) {
    // The largest double is about 1.8e308. The library reports such a number with an out_of_range
    // exception, not the parse_error of bad syntax, so a handler for parse_error alone would let
    // it through.
    for (const char* number : {"1e400", "-1e400"}) {
        std::string m = MessageOf([&] { DesignDataLoader::Parse(std::string("{\"scorePerWord\": ") + number + "}", "design.json"); });
        EXPECT_EQ(m.rfind("design.json: not valid JSON: ", 0), 0u) << m;
    }
}

TEST(DesignDataLoader, AFieldGivenTwiceIsRefused) {
    // Written as raw text because a parsed JSON object holds each key once, so the table's changes
    // could not express a repeat.
    std::string text = R"({"levels": [{"wordLengths": [3], "targetCounts": [1], "cardPackSize": 5},
                                      {"wordLengths": [3], "targetCounts": [1], "targetCounts": [2], "cardPackSize": 5}]})";
    // The text has no ranks either, yet the repeat is what gets reported: it is found before
    // missing fields are.
    EXPECT_EQ(MessageOf([&] { DesignDataLoader::Parse(text, "design.json"); }),
              "design.json: levels[1].targetCounts: given twice");
}

TEST(DesignDataLoader, AMissingFileIsNamed) {
    // Without a second argument, the path itself is the label that opens the message.
    EXPECT_EQ(MessageOf([] { DesignDataLoader::LoadFile("/nonexistent/design.json"); }),
              "/nonexistent/design.json: cannot be read (missing or not readable)");
}

// A file above the limit is refused by its size, naming the file and the limit; one at
// the limit is read (here the shipped file padded with spaces, which JSON allows).
TEST(DesignDataLoader, AFileAboveTheSizeLimitIsRefusedNamingIt) {
    TempDir dir;
    const std::string path = (dir.path / "design.json").string();
    // Binary mode here and in the write below keeps the bytes as they are, so the file's size is
    // exactly the size asked for.
    std::ifstream shipped(std::string(LEXIDECK_TEST_ASSETS) + "/design.json", std::ios::binary);
    std::stringstream text;
    text << shipped.rdbuf();
    for (size_t size : {DesignDataLoader::kMaxFileBytes, DesignDataLoader::kMaxFileBytes + 1}) {
        SCOPED_TRACE(size);
        std::string padded = text.str();
        // This pads only while the shipped file is shorter than the limit; a longer one would be
        // cut off and no longer be JSON.
        padded.resize(size, ' ');
        // The unnamed stream closes at the end of this statement, so the whole file is on disk
        // before it is loaded. The second pass replaces the first file.
        std::ofstream(path, std::ios::binary) << padded;
        // The label given here stands in the message in place of the temporary path.
        const std::string m = MessageOf([&] { DesignDataLoader::LoadFile(path, "assets/design.json"); });
        if (size == DesignDataLoader::kMaxFileBytes)
            EXPECT_EQ(m, "accepted");
        else
            EXPECT_EQ(m, "assets/design.json: " + std::to_string(size) +
                             " bytes is more than a design file may hold (16 MiB); a campaign of 100,000 levels "
                             "takes about 10 MB");
    }
}

TEST(DesignDataLoader, TemplatesLeftUnwiredAreListed) {
    GameDesignData d = DesignDataLoader::Parse(ReadFixture(), "design.json");
    auto missing = DesignDataLoader::UnwiredTemplates(d);
    // Parse wires no templates, so all are listed. The 3 matches the fixture's three complete
    // signs, where the repeated "ribbon" counts twice.
    EXPECT_EQ(missing.size(), 17u + 3u);
    // A template counts as wired once it is set, even though this one builds nothing: 20 listed
    // become 19.
    d.cardPrefab = engine::Template("card", [](engine::Object*) { return nullptr; });
    EXPECT_EQ(DesignDataLoader::UnwiredTemplates(d).size(), missing.size() - 1);
}

// The page carries its pictures prepared, not as PNGs: a picture named in the art folder's
// list of prepared ones is there; one in neither is still said to be missing.
TEST(DesignDataLoader, PicturesArePresentAsPngsOrAsPreparedOnes) {
    const GameDesignData d = DesignDataLoader::LoadFile(std::string(LEXIDECK_TEST_ASSETS) + "/design.json");
    const std::string shippedArt = std::string(LEXIDECK_TEST_ASSETS) + "/art";
    EXPECT_TRUE(DesignDataLoader::MissingPictures(d, shippedArt, "design.json").empty());

    TempDir art;
    // In an empty folder every picture counts as missing. More than one must be, or the single one
    // left at the end would prove nothing about the list.
    const size_t named = DesignDataLoader::MissingPictures(d, art.path.string(), "design.json").size();
    ASSERT_GT(named, 1u);
    std::ofstream list(art.path / DesignDataLoader::kPreparedPicturesList);
    // Only names go into the folder, without their extension and one to a line. No PNG is copied,
    // so a picture can be found through the list alone.
    for (const auto& entry : std::filesystem::directory_iterator(shippedArt))
        if (entry.path().extension() == ".png" && entry.path().stem() != "background_1")
            list << entry.path().stem().string() << "\n";
    // Closing writes out the buffered lines; without it MissingPictures could read a list that is
    // still empty or cut short.
    list.close();
    const auto missing = DesignDataLoader::MissingPictures(d, art.path.string(), "design.json");
    ASSERT_EQ(missing.size(), 1u);
    // The quotes are part of the search, so a longer name such as background_10 would not match.
    EXPECT_NE(missing[0].find("\"background_1\""), std::string::npos) << missing[0];
}

}  // namespace
