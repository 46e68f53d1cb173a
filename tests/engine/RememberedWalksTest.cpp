// The engine remembers which components to update, which canvases to fit and which layouts
// to arrange until its tree changes. Every kind of change must be seen: after each one, a
// frame with the remembered walks runs the same hooks, in the same order, as a frame that
// walks the whole tree afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "EngineTestSupport.h"
#include "engine/widgets/Canvas.h"

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Journal;
using enginetest::JournalLines;

namespace {

struct RememberedWalksTest : JournalLines, EngineFixture, ::testing::Test {
    Object* a;
    Object* b;
    Object* c;
    RememberedWalksTest() {
        a = world.CreateObject("a");
        b = world.CreateObject("b", a);
        c = world.CreateObject("c");
        for (Object* o : {a, b, c}) o->AddComponent<Journal>(&log, o->name);
        runner.Step(2);
    }
    static std::vector<std::string> WithoutStarts(std::vector<std::string> lines) {
        std::erase_if(lines, [](const std::string& l) { return l.ends_with(":start"); });
        return lines;
    }
    // One frame's hooks, with the walks remembered or taken afresh.
    std::vector<std::string> FrameHooks(bool remember) {
        world.SetRememberWalks(remember);
        log.clear();
        runner.Step();
        return log;
    }
};

TEST_F(RememberedWalksTest, EveryTreeChangeIsSeenByTheNextFrame) {
    Journal* onB = nullptr;
    Object* made = nullptr;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"an object made", [&] { made = world.CreateObject("d", c); made->AddComponent<Journal>(&log, "d"); }},
        {"a component added", [&] { onB = b->AddComponent<Journal>(&log, "b2"); }},
        {"a component disabled", [&] { onB->SetEnabled(false); }},
        {"a component enabled", [&] { onB->SetEnabled(true); }},
        {"an object turned off", [&] { a->SetActive(false); }},
        {"a child turned off under an inactive parent", [&] { b->SetActive(false); }},
        {"the parent turned on again", [&] { a->SetActive(true); }},
        {"the child turned on again", [&] { b->SetActive(true); }},
        {"an object moved to another parent", [&] { b->SetParent(c); }},
        {"siblings reordered", [&] { b->SetAsFirstSibling(); }},
        {"an object made a root", [&] { made->SetParent(nullptr); }},
        {"a component destroyed", [&] { engine::Destroy(onB); }},
        {"an object destroyed", [&] { engine::Destroy(c); }},
    };
    for (auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        // The first frame after a change also starts what is new.
        auto remembered = WithoutStarts(FrameHooks(true));
        auto afresh = FrameHooks(false);
        EXPECT_EQ(remembered, afresh);
        EXPECT_EQ(FrameHooks(true), afresh);
    }
}

TEST_F(RememberedWalksTest, CanvasesFollowTheirSortOrderAndEnabledState) {
    Object* low = world.CreateObject("low");
    auto* lowCanvas = low->AddComponent<Canvas>();
    Object* high = world.CreateObject("high");
    auto* highCanvas = high->AddComponent<Canvas>();
    runner.Step();
    EXPECT_EQ(world.ActiveCanvases(), (std::vector<Canvas*>{lowCanvas, highCanvas}));
    lowCanvas->sortOrder = 5;  // a plain field: no tree change
    EXPECT_EQ(world.ActiveCanvases(), (std::vector<Canvas*>{highCanvas, lowCanvas}));
    highCanvas->SetEnabled(false);
    EXPECT_EQ(world.ActiveCanvases(), (std::vector<Canvas*>{lowCanvas}));
}

// Changes a hook makes in the middle of a settled frame (one whose tree the last frame
// left as it was, so only the updates that do something are gone through) are seen by the
// components after it in that same frame, just as in a frame that walks everything.
TEST(RememberedWalksMidFrameTest, ChangesMadeDuringTheUpdatesAreSeenByTheRestOfTheFrame) {
    struct Changer : Component {
        int frames = 0;
        int at = 3;  // settled frames first
        std::function<void()> change;
        void OnUpdate() override {
            if (++frames == at && change) change();
        }
    };
    struct Quiet : Component {};  // keeps the empty update
    struct Scene {
        std::vector<std::string>& log;
        Object *changer, *later, *laterChild, *parked, *holder;
        Journal *onLater, *parkedJournal;
        Scene(Engine& world, std::vector<std::string>& lines) : log(lines) {
            changer = world.CreateObject("changer");
            later = world.CreateObject("later");
            onLater = later->AddComponent<Journal>(&log, "later");
            later->AddComponent<Quiet>();
            laterChild = world.CreateObject("child", later);
            laterChild->AddComponent<Journal>(&log, "child");
            parked = world.CreateObject("parked");
            parkedJournal = parked->AddComponent<Journal>(&log, "parked");
            holder = world.CreateObject("holder");
        }
    };
    const std::pair<const char*, std::function<void(Engine&, Scene&)>> changes[] = {
        {"a later component disabled", [](Engine&, Scene& s) { s.onLater->SetEnabled(false); }},
        {"a later object turned off", [](Engine&, Scene& s) { s.later->SetActive(false); }},
        {"a later component destroyed", [](Engine&, Scene& s) { engine::Destroy(s.onLater); }},
        {"a later object destroyed", [](Engine&, Scene& s) { engine::Destroy(s.later); }},
        {"a started component enabled again", [](Engine&, Scene& s) { s.parkedJournal->SetEnabled(true); }},
        {"an object made", [](Engine& w, Scene& s) { w.CreateObject("new")->AddComponent<Journal>(&s.log, "new"); }},
        {"a component added to a later object", [](Engine&, Scene& s) { s.holder->AddComponent<Journal>(&s.log, "added"); }},
        {"a later object moved under an earlier one", [](Engine&, Scene& s) { s.laterChild->SetParent(s.changer); }},
    };
    auto journal = [&](bool remember, const std::function<void(Engine&, Scene&)>& change) {
        std::vector<std::string> log;
        Engine world;
        HeadlessRunner runner(world);
        world.SetRememberWalks(remember);
        Scene scene(world, log);
        auto* changer = scene.changer->AddComponent<Changer>();
        changer->change = [&] { change(world, scene); };
        runner.Step();
        scene.parkedJournal->SetEnabled(false);  // started, then parked
        runner.Step(4);
        return log;
    };
    for (auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        EXPECT_EQ(journal(true, change), journal(false, change));
    }
}

// A component held back by a build scope that stays open over frames comes to life when
// the scope closes, with nothing else in the tree changing: the next frame starts it.
TEST(RememberedWalksMidFrameTest, AComponentCreatedWhenItsScopeClosesIsStartedAndUpdated) {
    auto journal = [](bool remember) {
        std::vector<std::string> log;
        {
            Engine world;
            HeadlessRunner runner(world);
            world.SetRememberWalks(remember);
            world.CreateObject("a")->AddComponent<Journal>(&log, "a");
            {
                Engine::BuildScope scope;
                world.CreateObject("b")->AddComponent<Journal>(&log, "b");
                runner.Step(3);
            }
            runner.Step(2);
        }
        return log;
    };
    const auto remembered = journal(true);
    EXPECT_EQ(remembered, journal(false));
    EXPECT_EQ(std::count(remembered.begin(), remembered.end(), "b:update"), 2);
}

}  // namespace
