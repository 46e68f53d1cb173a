// The Settings panel's sound row: the volume's value ("100%" at the loudest) sits between
// its - and + buttons, with room on each side, so the text never touches a button.
#include "content/MainMenuScene.h"
#include "e2e/LevelPlay.h"
#include "ui/SettingsPanel.h"
#include "ScreenBox.h"

using levelplay::Play;

namespace {

ScreenBox BoxOf(const engine::Object& card, const std::string& name) {
    ScreenBox box{name};
    if (const engine::Object* o = card.FindChild(name)) box.Add(*o);
    return box;
}

}  // namespace

TEST(SettingsLayoutTest, TheVolumeValueKeepsClearOfItsButtons) {
    Play play({{{3}, {1}, 20}}, 0, 0);
    play.world.RegisterScene("MainMenu", [] { content::BuildMainMenuScene(); });
    play.world.LoadScene("MainMenu");
    play.runner.Step();
    play.runner.Step();
    SettingsPanel* panel = nullptr;
    for (engine::Object* root : play.world.Roots())
        if (!panel) panel = root->FindInDescendants<SettingsPanel>(true);
    ASSERT_NE(panel, nullptr);
    const engine::Object& card = panel->object();
    const ScreenBox value = BoxOf(card, "Volume");
    ASSERT_LT(value.left, value.right) << "the value's box is there";
    // A gap of at least this share of the value's width on each side, at any screen scale.
    const float gap = 0.1f * (value.right - value.left);
    for (const char* button : {"VolumeDown", "VolumeUp"}) {
        ScreenBox b = BoxOf(card, button);
        ASSERT_LT(b.left, b.right) << button;
        b.left -= gap, b.right += gap;
        EXPECT_FALSE(value.Overlaps(b)) << value.Describe() << " touches " << b.Describe();
    }
}
