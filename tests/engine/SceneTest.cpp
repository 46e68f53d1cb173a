/*
 * Checks how the engine swaps scenes, using three registered scenes whose builders each make one
 * root object. Registration order gives the build indices 0 to 2, and the fixture loads index 0 at
 * once, so a test begins in Startup. A load asked for later is carried out by the next
 * runner.Step().
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Doubles.h"

using namespace engine;
using enginetest::EngineFixture;

namespace {

struct SceneTest : EngineFixture, ::testing::Test {
    int menuBuilds = 0, levelBuilds = 0;
    SceneTest() {
        world.RegisterScene("Startup", [] { World().CreateObject("startup thing"); });
        world.RegisterScene("MainMenu", [this] {
            ++menuBuilds;
            World().CreateObject("menu thing");
        });
        world.RegisterScene("Level", [this] {
            ++levelBuilds;
            World().CreateObject("level thing");
        });
        world.LoadSceneNow(0);
    }
    std::vector<std::string> RootNames() {
        std::vector<std::string> out;
        for (Object* r : world.Roots()) out.push_back(r->name);
        return out;
    }
};

TEST_F(SceneTest, ALoadKeepsOnlyTheKeptObjectsAndTakesEffectAtTheEndOfTheFrame) {
    Object* kept = world.CreateObject("kept");
    world.KeepAcrossLoads(kept);
    // A Ref turns false once its object is destroyed, so it can still be asked after the load.
    Ref<Object> dropped = world.CreateObject("dropped");
    world.LoadScene("Level");
    EXPECT_EQ(world.ActiveSceneName(), "Startup") << "nothing happens before the frame ends";
    EXPECT_TRUE(dropped);
    runner.Step();
    EXPECT_EQ(world.ActiveSceneName(), "Level");
    EXPECT_EQ(world.ActiveSceneBuildIndex(), 2);
    EXPECT_FALSE(dropped);
    // The kept object stands after the new scene's own, although it was made earlier.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"level thing", "kept"}));
}

TEST_F(SceneTest, LoadingByIndexAndReloadingTheActiveScene) {
    world.LoadScene(1);
    runner.Step();
    EXPECT_EQ(world.ActiveSceneName(), "MainMenu");
    world.ReloadActiveScene();
    runner.Step();
    // One build for the load by index and one for the reload.
    EXPECT_EQ(menuBuilds, 2);
    EXPECT_EQ(RootNames(), std::vector<std::string>{"menu thing"});
}

TEST_F(SceneTest, AnUnknownSceneIsReportedAndNothingLoads) {
    world.LoadScene("Nowhere");
    runner.Step();
    EXPECT_EQ(world.ActiveSceneName(), "Startup");
    // The cast holds only while the fixture's log service is a RecordingLog.
    auto& log = static_cast<RecordingLog&>(*world.services().log);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Nowhere"), std::string::npos);
}

}  // namespace
