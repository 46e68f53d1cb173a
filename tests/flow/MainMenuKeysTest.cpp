// The main menu from the keyboard: Escape asks before quitting and closes what is open;
// the settings control opens the settings over the menu.
#include <gtest/gtest.h>

#include "cards/PlayFixture.h"
#include "content/MainMenuScene.h"
#include "flow/MainMenu.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"

namespace {

// Drives the real main menu scene in a test world with fed keys and taps, then checks which panels
// show. MenuPlay registers the scene before loading it and runs three steps, so the tests start
// from a menu that is up. A test feeds input through Key or the runner, lets 0.3 seconds pass and
// reads the result through Menu and Shown. Every test, and every round of the screens loop, builds
// its own MenuPlay, so a panel left open cannot leak into the next check.
struct MenuPlay : playtest::PlayFixture {
    MenuPlay() {
        world.RegisterScene("MainMenu", [] { content::BuildMainMenuScene(); });
        world.LoadScene("MainMenu");
        runner.Step(3);
    }
    // Searches the live roots on every call instead of keeping a pointer. It throws when there is
    // no menu, so callers can use the reference unchecked.
    MainMenu& Menu() {
        for (engine::Object* root : world.Roots())
            if (auto* m = root->FindInDescendants<MainMenu>()) return *m;
        throw std::logic_error("no menu");
    }
    // The single step lets the menu see the key; the 0.3 seconds after it give a panel time to
    // open or close before the next key or check.
    void Key(engine::Key key) {
        world.input().FeedKey(key);
        runner.Step();
        runner.RunSeconds(0.3f);
    }
    // A null reference counts as hidden, as does a panel whose parent is inactive.
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveInHierarchy(); }
};

}  // namespace

TEST(MainMenuKeys, EscapeAsksBeforeQuittingAndStayOrEscapeKeepsTheGameRunning) {
    MenuPlay play;
    ASSERT_FALSE(MenuPlay::Shown(play.Menu().quitQuestion));
    play.Key(engine::Key::Escape);
    ASSERT_TRUE(MenuPlay::Shown(play.Menu().quitQuestion));
    play.Key(engine::Key::Escape);
    EXPECT_FALSE(MenuPlay::Shown(play.Menu().quitQuestion)) << "Escape on the question is its way back";
    // The question was closed by the Escape before, so this one opens it again for Enter to
    // answer.
    play.Key(engine::Key::Escape);
    play.Key(engine::Key::Enter);
    EXPECT_FALSE(MenuPlay::Shown(play.Menu().quitQuestion)) << "Enter with nothing focused stays";
    EXPECT_FALSE(play.world.IsQuitRequested());

    play.Key(engine::Key::Escape);
    play.Key(engine::Key::Tab);  // the first button in reading order: Quit
    play.Key(engine::Key::Enter);
    EXPECT_TRUE(play.world.IsQuitRequested());
}

TEST(MainMenuKeys, TheSettingsControlOpensTheSettingsAndEscapeClosesThem) {
    MenuPlay play;
    engine::Object* control = nullptr;
    // The search does not stop at a match, so with two buttons of this name the last one found
    // would be tapped.
    for (engine::Object* root : play.world.Roots())
        for (auto* b : root->FindAllInDescendants<engine::Button>())
            if (b->object().name == "SettingsButton") control = &b->object();
    ASSERT_NE(control, nullptr);
    play.runner.Tap(play.WorldPos(*control));
    play.runner.RunSeconds(0.3f);
    EXPECT_TRUE(MenuPlay::Shown(play.Menu().settingsPanel));
    play.Key(engine::Key::Escape);
    EXPECT_FALSE(MenuPlay::Shown(play.Menu().settingsPanel));
    EXPECT_FALSE(MenuPlay::Shown(play.Menu().quitQuestion)) << "the Escape that closed the settings asked nothing";
}

// Each screen the menu opens over itself closes on Escape, and that Escape asks nothing.
TEST(MainMenuKeys, EscapeClosesTheStatisticsHowToPlayAndCreditsScreens) {
    const std::vector<std::pair<const char*, const char*>> screens = {
        {"StatisticsButton", "StatisticsScreen"}, {"HowToPlayButton", "HowToPlayScreen"},
        {"CreditsButton", "CreditsScreen"}};
    for (const auto& [button, screen] : screens) {
        SCOPED_TRACE(button);
        // A fresh menu per screen: the quit question and the screens before have no say in this
        // round.
        MenuPlay play;
        // Screens are canvases (at the top or under the menu's own); controls are buttons.
        auto named = [&](const char* name) -> engine::Object* {
            for (engine::Object* root : play.world.Roots()) {
                // Looks at the root itself, then its canvases, then its buttons, and gives null
                // when nothing matches; the closing check below depends on that null.
                if (root->name == name) return root;
                for (auto* c : root->FindAllInDescendants<engine::Canvas>())
                    if (c->object().name == name) return &c->object();
                for (auto* b : root->FindAllInDescendants<engine::Button>())
                    if (b->object().name == name) return &b->object();
            }
            return nullptr;
        };
        engine::Object* control = named(button);
        ASSERT_NE(control, nullptr);
        play.runner.Tap(play.WorldPos(*control));
        play.runner.RunSeconds(0.3f);
        ASSERT_NE(named(screen), nullptr) << "the screen opened";
        play.Key(engine::Key::Escape);
        // Looked up anew, because a pointer kept from before the Escape could refer to a screen
        // that no longer exists.
        EXPECT_EQ(named(screen), nullptr) << "Escape closed it";
        EXPECT_FALSE(MenuPlay::Shown(play.Menu().quitQuestion)) << "and asked nothing";
    }
}
