// The whole game left alone on each of its screens, run as a window's loop runs it: each
// wake runs the frames owed since the last, builds the frame, shows it when the present
// gate says so and asks the rest pace how long to sleep. Once its loops have held still,
// a screen nobody touches must ask for no wake before the game's own next due time: no
// fixed tick, no idle rate kept up by changes too small to see.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "content/GameSetup.h"
#include "data/GameData.h"
#include "drawing/FrameDrawer.h"
#include "drawing/PresentGate.h"
#include "drawing/RestPace.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/FixedStep.h"
#include "engine/HeadlessRunner.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "flow/GameManager.h"
#include "support/FileTextResources.h"
#include "ui/PauseMenu.h"

namespace {

using engine::draw::PresentGate;
using engine::draw::RestPace;

// Past the seconds without input after which a looping invitation holds still.
constexpr double kLoopsHoldStill = 6.5;
constexpr double kWatchSeconds = 10;

// The loop of the window and the page, on a clock of its own.
struct RestLoop {
    RestLoop(engine::Engine& w, engine::draw::FrameDrawer& d) : world(w), drawer(d) {}
    engine::Engine& world;
    engine::draw::FrameDrawer& drawer;
    PresentGate gate;
    RestPace pace;
    engine::FixedStep steps;
    double now = 0, lastRun = 0, lastPresent = -1e9;
    bool sleeping = false;
    RestPace::Next slept{0, RestPace::Wake::Display};

    struct Wake {
        double at, wait, due;
        RestPace::Wake why;
    };

    // One turn of the loop: the owed frames, the frame shown or not, and the wake asked for.
    Wake Turn() {
        const engine::FixedStep::Due due = steps.Take(now - lastRun, sleeping ? RestPace::MostOwedFrames(slept) : 6);
        lastRun = now;
        for (int i = 0; i < due.frames; ++i) world.Frame(steps.Seconds(), due.realEach);
        const auto& list = drawer.Build(world);
        const PresentGate::Change change = gate.Compare(list);
        pace.Noted(gate, list, change, now - lastPresent, now);
        if (PresentGate::ShouldPresent(change, false, now - lastPresent)) {
            gate.Presented(list);
            lastPresent = now;
        }
        const double untilDue = world.scheduler().SecondsUntilDue(world.clock());
        const RestPace::Next next = pace.NextFrame(false, untilDue, now);
        slept = next;
        sleeping = next.seconds > 0;
        return {now, next.seconds, untilDue, next.why};
    }

    // Left alone for the seconds given; the wakes asked for from `from` seconds on.
    std::vector<Wake> LeftAlone(double seconds, double from) {
        std::vector<Wake> asked;
        const double end = now + seconds, watchFrom = now + from;
        while (now < end) {
            const Wake w = Turn();
            if (w.at >= watchFrom) asked.push_back(w);
            if (w.wait >= RestPace::kNever) break;
            now += std::max(w.wait, RestPace::kFrameSeconds);
        }
        now = end;
        return asked;
    }

    // Input comes: the loop runs what it owes first, as the real loops do, then a few
    // frames at the display's pace.
    void Input(const std::function<void()>& feed, int frames = 3) {
        Turn();
        feed();
        pace.Noted(PresentGate::Change::Fast, now);
        for (int i = 0; i < frames; ++i) {
            now += RestPace::kFrameSeconds;
            Turn();
        }
    }
};

const char* Why(RestPace::Wake w) {
    switch (w) {
        case RestPace::Wake::Display: return "display";
        case RestPace::Wake::IdleRate: return "idle rate";
        case RestPace::Wake::Due: return "due";
        case RestPace::Wake::Never: return "never";
    }
    return "?";
}

struct Game {
    engine::Engine world;
    engine::HeadlessRunner runner{world};
    std::unique_ptr<engine::draw::FrameDrawer> drawer;
    std::unique_ptr<RestLoop> loop;

    Game() {
        world.SetScreenSize(540, 960);
        auto& s = world.services();
        s.random = std::make_unique<engine::RandomSource>(7);
        s.text = std::make_unique<engine::FileTextResources>(LEXIDECK_TEST_ASSETS);
        auto saved = std::make_unique<engine::MemorySavedIntegers>();
        // Past the tutorials: a level with nothing to point out.
        saved->Set(GameData::LEVELS_FINISHED_KEY, 20);
        for (const char* key : {GameData::TUTORIAL_BASICS_KEY, GameData::TUTORIAL_EARLYCOLLECT_KEY,
                                GameData::TUTORIAL_JOKER_KEY, GameData::TUTORIAL_TARGET_KEY,
                                GameData::TUTORIAL_UNKNOWNWORD_KEY})
            saved->Set(key, 1);
        s.saved = std::move(saved);
        if (content::SetUpGame(world, LEXIDECK_TEST_ASSETS) != 0) throw std::runtime_error("the game did not set up");
        drawer = std::make_unique<engine::draw::FrameDrawer>(LEXIDECK_TEST_ASSETS, s.log.get());
        loop = std::make_unique<RestLoop>(world, *drawer);
    }

    engine::Button* ButtonReading(const std::string& text) {
        for (engine::Object* root : world.Roots())
            for (auto* button : root->FindAllInDescendants<engine::Button>()) {
                if (!button->object().ActiveInHierarchy()) continue;
                for (auto* label : button->object().FindAllInDescendants<engine::TextLabel>())
                    if (label->text == text) return button;
            }
        return nullptr;
    }
    bool Tap(const std::string& text) {
        engine::Button* button = ButtonReading(text);
        if (!button) return false;
        const engine::Vec2 at = button->object().rect().WorldPosition().xy();
        loop->Input([&] { world.input().FeedPress(at); });
        loop->Input([&] { world.input().FeedRelease(at); });
        return true;
    }
    void Key(engine::Key key) {
        loop->Input([&] { world.input().FeedKey(key); });
    }
};

// Every wake asked for once the screen has held still comes no sooner than the game's
// next due time.
std::string EarlyWakes(const std::vector<RestLoop::Wake>& wakes) {
    std::ostringstream out;
    int early = 0;
    for (const RestLoop::Wake& w : wakes) {
        if (w.wait + 1e-9 >= std::min(w.due, RestPace::kNever)) continue;
        if (early++ < 4)
            out << " at " << w.at << " s a wake in " << w.wait << " s (" << Why(w.why) << "), due in " << w.due
                << " s;";
    }
    if (early) out << " " << early << " of " << wakes.size() << " wakes early";
    return out.str();
}

}  // namespace

TEST(RestWakeTest, AScreenLeftAloneAsksForNoWakeBeforeItsNextDueTime) {
    Game game;
    RestLoop& loop = *game.loop;
    auto level = [&] {
        GameManager* manager = GameManager::Instance().Get();
        return game.world.ActiveSceneName() == "Level" && manager &&
               manager->state == GameManager::GameState::Playing;
    };
    auto paused = [&] {
        for (engine::Object* root : game.world.Roots())
            for (auto* pause : root->FindAllInDescendants<PauseMenu>())
                if (pause->IsOpen()) return true;
        return false;
    };
    struct Screen {
        const char* name;
        std::function<bool()> open;
        std::function<bool()> shows;  // once left alone: the screen is what it should be
    };
    const Screen screens[] = {
        {"the menu", [] { return true; }, [&] { return game.world.ActiveSceneName() == "MainMenu"; }},
        {"settings", [&] { return game.Tap("Settings"); }, [&] { return game.ButtonReading("Back") != nullptr; }},
        {"the menu again", [&] { return game.Tap("Back"); }, [&] { return game.ButtonReading("Play") != nullptr; }},
        {"the leaderboard", [&] { return game.Tap("Leaderboard"); }, [&] { return game.ButtonReading("Back") != nullptr; }},
        {"the statistics", [&] { return game.Tap("Back") && game.Tap("Statistics"); },
         [&] { return game.ButtonReading("Back") != nullptr; }},
        {"the menu once more", [&] { return game.Tap("Back"); }, [&] { return game.ButtonReading("Play") != nullptr; }},
        {"a level", [&] { return game.Tap("Play"); }, level},
        {"the pause panel", [&] { return game.Key(engine::Key::Escape), true; }, paused},
        {"the level again", [&] { return game.Tap("Resume"); }, [&] { return level() && !paused(); }},
    };
    loop.LeftAlone(6, 6);  // the start-up and its fades
    for (const Screen& s : screens) {
        ASSERT_TRUE(s.open()) << "cannot open " << s.name;
        const auto wakes = loop.LeftAlone(kLoopsHoldStill + kWatchSeconds, kLoopsHoldStill);
        EXPECT_TRUE(s.shows()) << s.name << " did not come, or did not settle, with the game left alone";
        EXPECT_EQ(EarlyWakes(wakes), "") << s.name;
    }
}
