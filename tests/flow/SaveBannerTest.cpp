// The banner that tells the player their progress is not being saved, in the level and in
// the menu, driven by what the save store reports.
#include "content/MainMenuScene.h"
#include "e2e/LevelPlay.h"
#include "ui/SaveStatusBanner.h"

using levelplay::Play;
using levelplay::Record;

namespace {

class FlakyDisk : public engine::MemorySavedIntegers {
public:
    bool reaches = true;
    bool SavesReachDisk() const override { return reaches; }
};

// Whether the banner of the live scene shows; fails when the scene has none.
bool BannerShown(engine::Engine& world) {
    for (engine::Object* root : world.Roots())
        if (auto* status = root->FindInDescendants<SaveStatusBanner>(true)) {
            EXPECT_TRUE(status->banner);
            return status->banner && status->banner->ActiveInHierarchy();
        }
    ADD_FAILURE() << "no save banner in the scene";
    return false;
}

}  // namespace

TEST(SaveBannerTest, ShowsWhileSavesFailAndGoesOnceTheyReachTheDiskAgain) {
    auto store = std::make_unique<FlakyDisk>();
    FlakyDisk* disk = store.get();
    Play play({{{3}, {1}, 20}}, 0, 0, u"", std::move(store));
    play.world.RegisterScene("MainMenu", [] { content::BuildMainMenuScene(); });
    for (int scene : {0, 1}) {
        SCOPED_TRACE(scene == 0 ? "level" : "menu");
        if (scene == 1) play.world.LoadSceneNow(1);
        disk->reaches = true;
        play.runner.Step(2);
        EXPECT_FALSE(BannerShown(play.world));
        disk->reaches = false;
        play.runner.Step();
        EXPECT_TRUE(BannerShown(play.world));
        disk->reaches = true;
        play.runner.Step();
        EXPECT_FALSE(BannerShown(play.world));
    }
}
