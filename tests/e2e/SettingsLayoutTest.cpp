// The Settings panel's sound row: the volume's value ("100%" at the loudest) sits between
// its - and + buttons, with room on each side, so the text never touches a button. Where the
// machine cannot buzz, the panel has no haptics row and the others close up.
#include <memory>
#include <vector>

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

class NoBuzz : public engine::Haptics {
public:
    void PlaySuccess() override {}
    bool Available() const override { return false; }
};

// From the card's top down: the title, each row's label, the way back, the card's foot, in
// card units.
std::vector<float> SettingsColumn(bool canBuzz) {
    Play play({{{3}, {1}, 20}}, 0, 0);
    if (!canBuzz) play.world.services().haptics = std::make_unique<NoBuzz>();
    play.world.RegisterScene("MainMenu", [] { content::BuildMainMenuScene(); });
    play.world.LoadScene("MainMenu");
    play.runner.Step(2);
    SettingsPanel* panel = nullptr;
    for (engine::Object* root : play.world.Roots())
        if (!panel) panel = root->FindInDescendants<SettingsPanel>(true);
    if (!panel) return {};
    const engine::Object& card = panel->object();
    std::vector<float> ys{card.rect().sizeDelta.y / 2};
    for (const char* part : {"Title", "Sound", "Haptics", "Reduce motion", "Colour-safe rows", "Fullscreen",
                             "Show hints again"})
        for (const engine::Object* o : card.Children())
            if (o->name == part && !o->GetComponent<engine::Button>()) ys.push_back(o->rect().anchoredPosition.y);
    if (const engine::Object* back = card.FindChild("Back")) ys.push_back(back->rect().anchoredPosition.y);
    ys.push_back(-card.rect().sizeDelta.y / 2);
    return ys;
}

std::vector<float> Steps(const std::vector<float>& ys) {
    std::vector<float> out;
    for (size_t i = 1; i < ys.size(); ++i) out.push_back(ys[i - 1] - ys[i]);
    return out;
}

}  // namespace

TEST(SettingsLayoutTest, WithoutHapticsTheRowsCloseUpAndTheCardLosesJustThatRow) {
    const std::vector<float> with = SettingsColumn(true), without = SettingsColumn(false);
    ASSERT_EQ(with.size(), 10u) << "title, six rows, the way back, both ends";
    ASSERT_EQ(without.size(), 9u) << "no haptics row";
    std::vector<float> expected = Steps(with);
    const float rowStep = expected[2];  // Sound to Haptics
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(Steps(without), expected) << "every gap as with haptics, one row fewer";
    EXPECT_FLOAT_EQ((with.front() - with.back()) - (without.front() - without.back()), rowStep);
}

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
