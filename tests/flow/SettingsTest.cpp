// The settings: each is saved under its own key, applied at once, read back at launch,
// and leaves the progress keys alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/TutorialTemplates.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "data/GameSettings.h"
#include "tutorials/Tutorial_Basics.h"
#include "data/RowPalette.h"
#include "flow/WindowKeys.h"
#include "tutorials/HintFixture.h"
#include "ui/PauseMenu.h"
#include "ui/SettingsPanel.h"
#include "wordrow/IncompleteWordCounter.h"

namespace {

// Presses the switches of the settings panel and follows each value to the store, the running
// engine, the label and a second engine that starts with the same value. SettingsPlay opens a
// level, pauses it with Escape and taps through to the settings, so its tests begin with the panel
// open and the level stopped. The case table holds what one press from the default must do, and
// two tests run through it: one with a single store, one with a separate settings store. The
// window keys are also tried on a bare engine without a level.
struct SettingsPlay : hinttest::HintFixture {
    SettingsPlay() : HintFixture({.wordLengths = {4}, .targetCounts = {2}}) {
        runner.Step();
        world.input().FeedKey(engine::Key::Escape);
        runner.Step();
        TapNamed("PauseSettings");
    }
    // Found anew on each call; throws when no panel is there, so callers can read its labels
    // without a check.
    SettingsPanel& Panel() {
        for (engine::Object* root : world.Roots())
            if (auto* p = root->FindInDescendants<SettingsPanel>()) return *p;
        throw std::logic_error("no settings panel shown");
    }
    void TapNamed(const std::string& name) {
        // Gives a panel that has just opened time to reach its size, so the tap lands on the
        // button.
        runner.RunSeconds(0.3f);
        for (engine::Object* root : world.Roots())
            for (auto* b : root->FindAllInDescendants<engine::Button>())
                if (b->object().name == name) {
                    runner.Tap(WorldPos(b->object()));
                    return;
                }
        // Reached only when no root has the button; the failure is recorded and the test goes on.
        ADD_FAILURE() << "no button " << name;
    }
    // A switch without a label reads as empty, which differs from both On and Off.
    static std::string Text(const SettingsPanel::Switch& s) { return s.label ? s.label->text : ""; }
};

// One setting: the button to press, the key it is saved under, and how to read its label and its
// effect.
struct SettingCase {
    const char* button;
    const char* key;
    int64_t saved;  // after one press, from the default
    std::function<std::string(SettingsPanel&)> shown;
    // Takes an engine instead of the fixture, so the same check also serves for the newly launched
    // one.
    std::function<bool(engine::Engine&)> applied;
};

const std::vector<SettingCase> kCases = {
    {"VolumeDown", GameSettings::VOLUME_KEY, 9, [](SettingsPanel& p) { return p.volumeLabel->text; },
     [](engine::Engine& e) {
         // One step down from full leaves 9 of 10, which is 0.9. The cast is unchecked: an engine
         // passed in here must have RecordingAudio as its audio service.
         return static_cast<engine::RecordingAudio&>(*e.services().audio).masterVolume == 0.9f;
     }},
    {"Haptics", GameSettings::HAPTICS_KEY, 0, [](SettingsPanel& p) { return SettingsPlay::Text(p.haptics); },
     [](engine::Engine& e) { return !e.services().haptics->IsEnabled(); }},
    {"ReduceMotion", GameSettings::REDUCE_MOTION_KEY, 1,
     [](SettingsPanel& p) { return SettingsPlay::Text(p.reduceMotion); },
     [](engine::Engine& e) { return e.IsMotionReduced(); }},
    {"ColourSafeRows", GameSettings::COLOUR_SAFE_KEY, 1,
     [](SettingsPanel& p) { return SettingsPlay::Text(p.colourSafeRows); }, [](engine::Engine&) {
         return GameSettings::ColourSafeRows();
     }},
    {"Fullscreen", GameSettings::FULLSCREEN_KEY, 1, [](SettingsPanel& p) { return SettingsPlay::Text(p.fullscreen); },
     [](engine::Engine& e) { return e.IsFullscreen(); }},
};

// Matched to the case table by index, so a case added or moved there needs the same change here.
const std::vector<std::string> kShownAfterOnePress = {"90%", "Off", "On", "On", "On"};

}  // namespace

TEST(Settings, EachIsSavedUnderItsKeyAppliedAtOnceAndReadBackAtLaunch) {
    for (size_t i = 0; i < kCases.size(); ++i) {
        const SettingCase& c = kCases[i];
        SCOPED_TRACE(c.button);
        SettingsPlay play;
        // A copy of the store before the press; each key in it must still hold the same value
        // afterwards.
        const auto progressBefore = play.saved->values;
        play.TapNamed(c.button);
        // The fallback of -1 tells a setting that was never written from one saved as 0, as
        // haptics is.
        EXPECT_EQ(play.saved->Get(c.key, -1), c.saved);
        EXPECT_TRUE(c.applied(play.world)) << "not applied at once";
        EXPECT_EQ(c.shown(play.Panel()), kShownAfterOnePress[i]);
        for (const auto& [key, value] : progressBefore) EXPECT_EQ(play.saved->Get(key, -1), value) << key;

        // A new run with the same store: the launch puts the saved value into effect.
        engine::Engine next;
        // The value has to be in the store before WindowKeys is added, because adding it is what
        // applies the settings; no step is run before the check.
        next.services().saved->Set(c.key, c.saved);
        next.CreateObject("WindowKeys")->AddComponent<WindowKeys>();
        EXPECT_TRUE(c.applied(next)) << "not read back at launch";
    }
}

TEST(Settings, TheVolumeStepsStopAtOffAndFullAndAnOutOfRangeValueReadsAsTheNearest) {
    SettingsPlay play;
    // Twelve presses for ten steps: the last two find the volume already at 0 and must leave it
    // there.
    for (int i = 0; i < 12; ++i) play.TapNamed("VolumeDown");
    EXPECT_EQ(play.saved->Get(GameSettings::VOLUME_KEY, -1), 0);
    EXPECT_EQ(play.Panel().volumeLabel->text, "Off");
    EXPECT_EQ(play.audio->masterVolume, 0.0f);
    for (int i = 0; i < 12; ++i) play.TapNamed("VolumeUp");
    EXPECT_EQ(play.saved->Get(GameSettings::VOLUME_KEY, -1), GameSettings::kVolumeSteps);
    EXPECT_EQ(play.audio->masterVolume, 1.0f);
    // Written straight to the store, past the buttons and their limits: -5 must read as 0 and 99
    // as the full number of steps.
    for (int64_t wild : {-5, 99}) {
        play.saved->Set(GameSettings::VOLUME_KEY, wild);
        EXPECT_EQ(GameSettings::Volume(), wild < 0 ? 0 : GameSettings::kVolumeSteps);
    }
}

TEST(Settings, WithHapticsOffACollectedWordGivesNoVibration) {
    SettingsPlay play;
    play.TapNamed("Haptics");
    // The way back to the level: out of the settings first, then out of the pause, since a paused
    // level would not collect the word.
    play.TapNamed("Back");
    play.TapNamed("Resume");
    play.PlaceWord(0, u"ree");
    play.runner.RunSeconds(1.5f);
    // Without a collected word, a count of zero vibrations would prove nothing.
    ASSERT_EQ(play.Level().CollectedWordsCount(), 1);
    EXPECT_EQ(play.haptics->successes, 0);
}

TEST(Settings, ColourSafeRowsRecolourTheRowsCuesAtOnce) {
    SettingsPlay play;
    play.TapNamed("ColourSafeRows");
    // Rows of four letters take the second entry.
    EXPECT_EQ(play.Row().RowColor(4), RowPalette::kColourSafe[1]);
    // Switched back without the panel, and the row is asked with no step between, so the colour
    // has to follow the setting itself.
    GameSettings::SetColourSafeRows(false);
    EXPECT_EQ(play.Row().RowColor(4), look::kRowColors[1]);
}

TEST(Settings, F11AndAltEnterSwitchFullscreenAndRememberIt) {
    engine::Engine world;
    engine::HeadlessRunner runner{world};
    world.CreateObject("WindowKeys")->AddComponent<WindowKeys>();
    runner.Step();
    const std::vector<std::pair<engine::Key, bool>> presses = {
        {engine::Key::F11, false}, {engine::Key::Enter, true}, {engine::Key::Enter, false}};
    const std::vector<bool> expected = {true, false, false};  // a plain Enter is not the window's
    for (size_t i = 0; i < presses.size(); ++i) {
        // The last argument is Alt. F11 turns fullscreen on, Alt+Enter turns it off, and the plain
        // Enter leaves both the window and the saved 0 alone.
        world.input().FeedKey(presses[i].first, false, presses[i].second);
        runner.Step();
        EXPECT_EQ(world.IsFullscreen(), expected[i]) << "after press " << i;
        EXPECT_EQ(world.services().saved->Get(GameSettings::FULLSCREEN_KEY, -1), expected[i] ? 1 : 0);
    }
}

TEST(Settings, TheFullscreenSwitchFollowsTheWindowKeysPressedWhileTheSettingsAreOpen) {
    SettingsPlay play;
    // The fixture's world gets the window keys here, after the panel has opened, so the switch has
    // to notice a change it did not make.
    play.world.CreateObject("WindowKeys")->AddComponent<WindowKeys>();
    play.runner.Step();
    ASSERT_EQ(SettingsPlay::Text(play.Panel().fullscreen), SettingsPanel::kOff);
    const std::vector<std::pair<bool, const char*>> presses = {{false, SettingsPanel::kOn},
                                                               {true, SettingsPanel::kOff}};
    for (const auto& [alt, shown] : presses) {
        play.world.input().FeedKey(alt ? engine::Key::Enter : engine::Key::F11, false, alt);
        // Two steps leave the panel a frame to pick up the change, whichever of the two components
        // updates first.
        play.runner.Step(2);
        EXPECT_EQ(SettingsPlay::Text(play.Panel().fullscreen), shown) << (alt ? "Alt+Enter" : "F11");
    }
}

TEST(Settings, ShowHintsAgainClearsEveryHintAndBringsBackTheFinishedOnes) {
    SettingsPlay play;
    // The wiring call needs a GameDesignData to work on; nothing below reads this one.
    GameDesignData unused;
    content::WireTutorialTemplates(unused);
    const std::vector<const char*> keys = {GameData::TUTORIAL_BASICS_KEY, GameData::TUTORIAL_EARLYCOLLECT_KEY,
                                           GameData::TUTORIAL_JOKER_KEY, GameData::TUTORIAL_TARGET_KEY,
                                           GameData::TUTORIAL_UNKNOWNWORD_KEY};
    // Marks every hint as finished, so a 0 found later can only come from the reset.
    for (const char* key : keys) play.world.services().saved->Set(key, 1);
    // The basics hint stands for the others when the test asks whether hints are back in the
    // scene.
    auto basicsAlive = [&] {
        for (engine::Object* root : play.world.Roots())
            if (root->FindInDescendants<Tutorial_Basics>(true)) return true;
        return false;
    };
    // Needed for the check after the reset to mean anything: a hint already there would pass it
    // without being brought back.
    ASSERT_FALSE(basicsAlive()) << "the fixture spawns no hints of its own";

    play.TapNamed("ResetHints");
    for (const char* key : keys) EXPECT_EQ(play.world.services().saved->Get(key, -1), 0) << key;
    EXPECT_TRUE(basicsAlive());
    EXPECT_EQ(play.Panel().resetHintsLabel->text, SettingsPanel::kResetDone);
    // A second press makes no twins.
    play.TapNamed("ResetHints");
    int basics = 0;
    // Adds up the matches of all roots, because a twin could sit under a different root from the
    // first.
    for (engine::Object* root : play.world.Roots()) basics += static_cast<int>(root->FindAllInDescendants<Tutorial_Basics>(true).size());
    EXPECT_EQ(basics, 1);
}

// A front end with a settings store of its own (the desktop's config folder) gets every
// setting there, read back from there at launch, and none among the progress.
TEST(Settings, WithASettingsStoreEachGoesThereAndNotToTheProgress) {
    for (size_t i = 0; i < kCases.size(); ++i) {
        const SettingCase& c = kCases[i];
        SCOPED_TRACE(c.button);
        SettingsPlay play;
        auto settings = std::make_unique<engine::MemorySavedIntegers>();
        engine::MemorySavedIntegers* kept = settings.get();
        // The store is exchanged while the panel is already open, so the press has to look up the
        // current store and not one remembered from opening.
        play.world.services().settings = std::move(settings);
        play.TapNamed(c.button);
        EXPECT_EQ(kept->Get(c.key, -1), c.saved);
        // Asks for the key itself, so even a default value written among the progress would fail.
        EXPECT_FALSE(play.saved->Has(c.key));

        engine::Engine next;
        next.services().settings = std::make_unique<engine::MemorySavedIntegers>();
        // Only the settings store gets the value here, so a launch that read the progress store
        // would miss it.
        next.services().settings->Set(c.key, c.saved);
        next.CreateObject("WindowKeys")->AddComponent<WindowKeys>();
        EXPECT_TRUE(c.applied(next)) << "not read back at launch";
    }
}
