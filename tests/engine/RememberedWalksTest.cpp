// The engine remembers which components to update, which canvases to fit and which layouts
// to arrange until its tree changes. Every kind of change must be seen: after each one, a
// frame with the remembered walks runs the same hooks, in the same order, as a frame that
// walks the whole tree afresh.
#include <gtest/gtest.h>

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

}  // namespace
