// Start-up through content::SetUpGame on the shipped assets: where a fresh and a returning
// player land, the menu's play and credits controls, and a bad design file stopping everything.
#include <gtest/gtest.h>

#include <fstream>

#include "BuildLimits.h"
#include "TempDir.h"
#include "content/GameSetup.h"
#include "data/GameData.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "support/FileTextResources.h"
#include "engine/HeadlessRunner.h"
#include "flow/GameCanvas.h"
#include "flow/GameManager.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"
#include "words/GameDictionary.h"

namespace {

// A phone-shaped screen reading the shipped assets.
void UseShippedAssets(engine::Engine& e) {
    e.SetScreenSize(1080, 1920);
    // This has to be in place before set-up, which loads the word lists through the text service.
    e.services().text = std::make_unique<engine::FileTextResources>(LEXIDECK_TEST_ASSETS);
}

// Walks the object trees with a stack and returns the first match, or null. The last root and the
// last child are visited first, which decides between objects of the same name. Destroyed objects
// are passed over, so a null result can also show that a screen has been closed.
engine::Object* FindNamed(engine::Engine& e, const std::string& name) {
    std::vector<engine::Object*> todo = e.Roots();
    while (!todo.empty()) {
        engine::Object* o = todo.back();
        todo.pop_back();
        if (o->name == name && !o->IsDestroyed()) return o;
        for (engine::Object* c : o->Children()) todo.push_back(c);
    }
    return nullptr;
}

std::string AllText(engine::Object* root) {
    std::string all;
    // The line feed after each label keeps the words of neighbouring labels from running together
    // and forming a false match.
    for (auto* label : root->FindAllInDescendants<engine::TextLabel>()) all += label->text + "\n";
    return all;
}

// Gives each test an engine with the shipped assets, an empty in-memory store, a recording log and
// a fixed random seed, so that runs repeat. Tests fill the store or swap services before calling
// SetUpGame.
class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        UseShippedAssets(eng);
        auto store = std::make_unique<engine::MemorySavedIntegers>();
        // The engine takes ownership on the next line; this plain pointer lets tests preset values
        // and count writes. It is valid for as long as the store itself lives.
        saved = store.get();
        eng.services().saved = std::move(store);
        eng.services().log = std::make_unique<engine::RecordingLog>();
        eng.services().random = std::make_unique<engine::RandomSource>(11);
    }
    engine::Engine eng;
    engine::MemorySavedIntegers* saved = nullptr;
};

TEST_F(Startup, AFreshInstallGoesStraightToTheLevel) {
    // Set-up leaves the Startup scene active; the move to the level happens when the first frame
    // is stepped.
    ASSERT_EQ(content::SetUpGame(eng, LEXIDECK_TEST_ASSETS), 0);
    EXPECT_EQ(eng.ActiveSceneName(), "Startup");
    EXPECT_EQ(eng.ActiveSceneBuildIndex(), 0);
    EXPECT_EQ(eng.SceneBuildIndex("MainMenu"), 1);
    EXPECT_EQ(eng.SceneBuildIndex("Level"), 2);
    EXPECT_EQ(eng.clock().targetFrameRate, 60);
    engine::HeadlessRunner run(eng);
    run.Step();
    EXPECT_EQ(eng.ActiveSceneName(), "Level");
    run.Step(3);
    ASSERT_TRUE(GameDictionary::Instance());  // made at start-up, kept across the load
    EXPECT_TRUE(GameDictionary::Instance()->IsWordValid("word"));
}

TEST_F(Startup, AReturningPlayerLandsOnTheMenuAndPlayOpensTheLevel) {
    // Any count other than zero marks a returning player, even a negative one.
    for (int64_t finished : {1, 7, -3}) {
        SCOPED_TRACE(finished);
        // A new engine for each count, so that no scene or saved value carries over from the pass
        // before.
        engine::Engine again;
        UseShippedAssets(again);
        auto store = std::make_unique<engine::MemorySavedIntegers>();
        // The count has to be stored before set-up and the first frames, since it decides which
        // scene follows.
        store->values[GameData::LEVELS_FINISHED_KEY] = finished;
        again.services().saved = std::move(store);
        ASSERT_EQ(content::SetUpGame(again, LEXIDECK_TEST_ASSETS), 0);
        engine::HeadlessRunner run(again);
        run.Step(2);
        ASSERT_EQ(again.ActiveSceneName(), "MainMenu");

        engine::Object* play = nullptr;
        std::vector<engine::Object*> todo = again.Roots();
        while (!todo.empty() && !play) {
            engine::Object* o = todo.back();
            todo.pop_back();
            if (o->name == "PlayButton") play = o;
            for (engine::Object* c : o->Children()) todo.push_back(c);
        }
        ASSERT_TRUE(play);
        // The tap goes to the button's position on the screen, so the real input path is tested
        // rather than a direct call.
        engine::Vec3 at = play->rect().WorldPosition();
        run.Tap({at.x, at.y});
        // The change of scene may take some frames, so the run goes on until the level is active,
        // for one second at most.
        EXPECT_TRUE(run.RunUntil([&] { return again.ActiveSceneName() == "Level"; }, 1.0f));
        run.RunSeconds(1);  // a damaged negative count plays the first level instead of failing
        ASSERT_TRUE(GameManager::Instance());
        // Levels count from 1, so the next one is finished + 1: 1 gives 2 and 7 gives 8. For -3
        // the sum is -2, which is raised to 1.
        EXPECT_EQ(GameManager::Instance()->CurrentLevelAsInt(), std::max<int64_t>(1, finished + 1));
    }
}

TEST_F(Startup, TheLevelsRestartControlReplaysTheSameLevelWithProgressUnchanged) {
    saved->values[GameData::LEVELS_FINISHED_KEY] = 2;
    saved->values[GameData::TOTAL_PLAYER_SCORE_KEY] = 300;
    saved->values[GameData::TOTAL_PLAYER_CURRENCY] = 120;
    ASSERT_EQ(content::SetUpGame(eng, LEXIDECK_TEST_ASSETS), 0);
    engine::HeadlessRunner run(eng);
    run.Step(2);
    // Two finished levels would lead to the menu, so the level is loaded directly.
    eng.LoadScene("Level");
    run.Step(3);
    ASSERT_EQ(eng.ActiveSceneName(), "Level");
    // This reference turns false once its object is destroyed, which is how the test later tells a
    // rebuilt level from one merely reset.
    engine::Ref<GameManager> before = GameManager::Instance();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->CurrentLevelAsInt(), 3);
    GameCanvas* canvas = nullptr;
    for (engine::Object* root : eng.Roots())
        if (!canvas) canvas = root->FindInDescendants<GameCanvas>();
    ASSERT_TRUE(canvas);

    // Restarting must not count as finishing: the level stays at 3, which is 2 finished plus 1,
    // and the score and currency keep their preset values.
    canvas->RestartLevel();
    run.Step(2);
    EXPECT_EQ(eng.ActiveSceneName(), "Level");
    EXPECT_FALSE(before) << "the level was built anew";
    ASSERT_TRUE(GameManager::Instance());
    EXPECT_EQ(GameManager::Instance()->CurrentLevelAsInt(), 3);
    EXPECT_EQ(GameData::LevelsFinished(), 2);
    EXPECT_EQ(GameData::TotalPlayerScore(), 300);
    EXPECT_EQ(GameData::TotalPlayerCurrency(), 120);
}

TEST_F(Startup, TheMenusCreditsControlShowsTheCreditsAndBackClosesThem) {
    saved->values[GameData::LEVELS_FINISHED_KEY] = 1;
    ASSERT_EQ(content::SetUpGame(eng, LEXIDECK_TEST_ASSETS), 0);
    engine::HeadlessRunner run(eng);
    run.Step(2);
    ASSERT_EQ(eng.ActiveSceneName(), "MainMenu");
    // The button is found by its object name, so renaming it in the menu breaks this test.
    engine::Object* button = FindNamed(eng, "CreditsButton");
    ASSERT_TRUE(button);
    engine::Vec3 at = button->rect().WorldPosition();
    run.Tap({at.x, at.y});
    run.Step(2);

    engine::Object* credits = FindNamed(eng, "CreditsScreen");
    ASSERT_TRUE(credits);
    const std::string shown = AllText(credits);
    // Each entry is searched for anywhere in the joined label text, so the layout of the screen
    // may change freely, but dropping one of these names fails the test.
    for (const char* credit : {"SCOWL", "Quicksand", "SIL Open Font License", "SDL2", "SQLite", "nlohmann", "stb_"})
        EXPECT_NE(shown.find(credit), std::string::npos) << credit << " is not credited in:\n" << shown;

    engine::Object* back = FindNamed(eng, "BackButton");
    ASSERT_TRUE(back);
    run.RunSeconds(0.5f);  // the card has grown to its size
    // The position is read again after the wait, because a point taken while the card was growing
    // could miss the button.
    at = back->rect().WorldPosition();
    run.Tap({at.x, at.y});
    run.Step(2);
    // A screen that is destroyed but still in the tree counts as closed, since FindNamed skips it.
    EXPECT_FALSE(FindNamed(eng, "CreditsScreen"));
    EXPECT_EQ(eng.ActiveSceneName(), "MainMenu");
}

TEST_F(Startup, BadDesignDataStopsBeforeAnySceneAndSavesNothing) {
    SKIP_UNLESS_STDERR_CAN_BE_CAPTURED();
    TempDir dir;
    // Two word lengths against one target count is the fault under test. The message must name the
    // place, levels[0].targetCounts, and both numbers.
    std::ofstream(dir.path / "design.json")
        << R"({"multiplierColors": [[1,1,1]], "completeSigns": ["ribbon"], "backgrounds": ["background_1"],
              "levels": [{"wordLengths": [3, 3], "targetCounts": [1], "cardPackSize": 10}],
              "ranks": [{"name": "Only", "pointsRequiredToPass": 0, "sprite": "rank_1"}]})";
    testing::internal::CaptureStderr();
    int code = content::SetUpGame(eng, dir.path.string());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    // The whole output is compared, so a second message or an extra line would fail too.
    EXPECT_EQ(err, (dir.path / "design.json").string() + ": levels[0].targetCounts: 1 entry for 2 word rows\n");
    EXPECT_EQ(eng.SceneCount(), 0);
    // The store is already in place here, so zero writes shows that the checks ran before anything
    // was saved.
    EXPECT_EQ(saved->writes, 0);
}

TEST_F(Startup, AnUnknownSignStyleIsAFaultOfTheFile) {
    SKIP_UNLESS_STDERR_CAN_BE_CAPTURED();
    TempDir dir;
    // The lists have matching lengths this time; what must be refused is a sign name the game does
    // not know.
    std::ofstream(dir.path / "design.json")
        << R"({"multiplierColors": [[1,1,1]], "completeSigns": ["sparkles"], "backgrounds": ["background_1"],
              "levels": [{"wordLengths": [3], "targetCounts": [1], "cardPackSize": 10}],
              "ranks": [{"name": "Only", "pointsRequiredToPass": 0, "sprite": "rank_1"}]})";
    testing::internal::CaptureStderr();
    int code = content::SetUpGame(eng, dir.path.string());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    // Just the beginning is compared, which leaves the rest of the message free to change.
    EXPECT_EQ(err.rfind((dir.path / "design.json").string() + ": completeSigns[0]: unknown sign style \"sparkles\"", 0),
              0u)
        << err;
    EXPECT_EQ(eng.SceneCount(), 0);
}

TEST_F(Startup, AFaultGoesToTheCallerInsteadOfStderrWhenAsked) {
    SKIP_UNLESS_STDERR_CAN_BE_CAPTURED();
    // An empty text service makes the word list missing although the design file in the assets
    // folder is good.
    eng.services().text = std::make_unique<engine::MemoryTextResources>();
    std::string fault;
    testing::internal::CaptureStderr();
    int code = content::SetUpGame(eng, LEXIDECK_TEST_ASSETS, &fault);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    // With a fault string passed in, stderr must stay silent, so the message is not reported
    // twice.
    EXPECT_EQ(err, "");
    EXPECT_NE(fault.find("\"Text/words\""), std::string::npos) << fault;
}

TEST_F(Startup, AMissingWordListStopsBeforeAnyScene) {
    SKIP_UNLESS_STDERR_CAN_BE_CAPTURED();
    eng.services().text = std::make_unique<engine::MemoryTextResources>();
    testing::internal::CaptureStderr();
    int code = content::SetUpGame(eng, LEXIDECK_TEST_ASSETS);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    // The list is named by its resource path, without the .txt that the file-backed service adds.
    EXPECT_NE(err.find("\"Text/words\""), std::string::npos) << err;
    EXPECT_EQ(eng.SceneCount(), 0);
    EXPECT_EQ(saved->writes, 0);
}

// Both lists read well (each has words of a to z) but neither can serve the campaign: the
// start stops with the list named, before any scene and before anything is saved.
TEST_F(Startup, ListsThatCannotServeTheCampaignStopBeforeAnyScene) {
    auto text = std::make_unique<engine::MemoryTextResources>();
    // The one three-letter word, "sit", shares its line with another and so does not count as an
    // entry. That leaves "dolor" as a word, and level 1 of the shipped design cannot be served.
    text->files["Text/words"] = "lorem ipsum\ndolor\nsit amet\n";
    text->files["Text/commonwords"] = "lorem\n";
    eng.services().text = std::move(text);
    std::string fault;
    EXPECT_EQ(content::SetUpGame(eng, LEXIDECK_TEST_ASSETS, &fault), 2);
    // The message is checked from its start, so this list has to be the first fault reported,
    // together with the level that needs it.
    EXPECT_EQ(fault.rfind("word list \"Text/words\" (Text/words.txt under the assets folder) has no 3-letter words, "
                          "which level 1 needs", 0), 0u) << fault;
    EXPECT_EQ(eng.SceneCount(), 0);
    EXPECT_EQ(saved->writes, 0);
}

// The program opens its saved progress between the two steps, so bad data leaves no save
// files behind: the checks must run with no store at all.
TEST_F(Startup, TheChecksNeedNoSavedProgressAndTheGameStartsAfterThem) {
    SKIP_UNLESS_STDERR_CAN_BE_CAPTURED();
    // Takes the store out of the engine, leaving that service null during the checks. The local
    // variable keeps it alive until it is put back.
    auto store = std::move(eng.services().saved);
    TempDir dir;
    // The number is well-formed but too large for a double, so the parser rejects it and the file
    // is reported as invalid JSON.
    std::ofstream(dir.path / "design.json") << R"({"scorePerWord": 1e400})";
    testing::internal::CaptureStderr();
    EXPECT_EQ(content::PrepareGame(eng, dir.path.string()), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("design.json: not valid JSON"), std::string::npos);
    // The same engine is used again, so a failed check must leave nothing behind that would spoil
    // a later good one.
    ASSERT_EQ(content::PrepareGame(eng, LEXIDECK_TEST_ASSETS), 0);
    // The store has to be back before StartGame, because the first scene depends on the saved
    // count. It is empty, so the player lands on the level.
    eng.services().saved = std::move(store);
    content::StartGame(eng);
    engine::HeadlessRunner run(eng);
    run.Step(2);
    EXPECT_EQ(eng.ActiveSceneName(), "Level");
}

}  // namespace
