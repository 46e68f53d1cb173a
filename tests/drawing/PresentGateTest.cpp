// Which frames an idle window puts on screen: built from real scenes through the drawer,
// judged against the last list shown.
#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "drawing/PresentGate.h"
#include "engine/widgets/Animator.h"

using engine::Animator;
using engine::Object;
using engine::draw::DrawList;
using engine::draw::DrawVertex;
using engine::draw::PresentGate;
using Change = PresentGate::Change;

namespace {

constexpr double kJustShown = 0.0;
constexpr double kLongAgo = 1.0;
constexpr double kStep = 1.0 / 60.0;

struct PresentGateTest : drawtest::DrawFixture {
    PresentGate gate;

    // One frame of game time, then the frame's list.
    const DrawList& Frame() {
        eng.Frame(float(kStep), float(kStep));
        return drawer->Build(eng);
    }
    void Show(const DrawList& list) { gate.Presented(list); }
};

TEST_F(PresentGateTest, AStillSceneIsShownOnceAndThenNotAgain) {
    AddCentred(drawtest::kRed, {200, 200});
    const DrawList& first = Frame();
    EXPECT_TRUE(gate.ShouldPresent(first, false, kLongAgo));  // nothing on screen yet
    Show(first);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(gate.Compare(Frame()), Change::None) << "frame " << i;
        EXPECT_FALSE(gate.ShouldPresent(drawer->LastList(), true, kLongAgo));
    }
    gate.Forget();  // the window was exposed: the screen must be filled again
    EXPECT_TRUE(gate.ShouldPresent(Frame(), false, kJustShown));
}

TEST_F(PresentGateTest, WhatAppearsOrChangesItsPictureIsShownAtOnce) {
    auto* image = AddCentred(drawtest::kRed, {200, 200});
    Show(Frame());
    AddCentred(drawtest::kBlue, {50, 50}, {300, 0});
    EXPECT_EQ(gate.Compare(Frame()), Change::Fast);
    EXPECT_TRUE(gate.ShouldPresent(drawer->LastList(), false, kJustShown));
    Show(drawer->LastList());
    image->object().SetActive(false);
    EXPECT_TRUE(gate.ShouldPresent(Frame(), false, kJustShown));
}

// A move or a recolouring of the same shapes, by how much since the frame shown last.
TEST_F(PresentGateTest, ASmallChangeWaitsUntilItShowsAndSlowOnesKeepToTheIdleRate) {
    struct Case {
        const char* what;
        engine::Vec2 move;  // canvas units; the 540 pixel screen shows half a unit a pixel
        float alpha;
        Change change;
        Change overFiveFrames;  // the same change spread over five frames
    };
    const Case cases[] = {
        {"a fifth of a pixel", {0.4f, 0}, 1, Change::Slight, Change::Slight},
        {"one and a half pixels", {0, 3}, 1, Change::Slow, Change::Slow},
        {"ten pixels", {20, 0}, 1, Change::Fast, Change::Slow},
        {"a faint fade", {0, 0}, 0.99f, Change::Slight, Change::Slight},
        {"a slow fade", {0, 0}, 0.95f, Change::Slow, Change::Slow},
        {"a quick fade", {0, 0}, 0.5f, Change::Fast, Change::Fast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PresentGate fresh;
        gate = fresh;
        auto* image = AddCentred(drawtest::kRed, {200, 200});
        Show(Frame());
        image->object().rect().anchoredPosition = image->object().rect().anchoredPosition + c.move;
        image->color.a = c.alpha;
        const DrawList& list = Frame();
        EXPECT_EQ(gate.Compare(list), c.change);
        EXPECT_EQ(gate.Compare(list, 5), c.overFiveFrames);
        // The player at it sees every change; left alone, slight ones wait, slow ones keep
        // to the idle rate, fast ones show at once.
        EXPECT_TRUE(gate.ShouldPresent(list, true, kJustShown));
        EXPECT_EQ(gate.ShouldPresent(list, false, kJustShown), c.change == Change::Fast);
        EXPECT_EQ(gate.ShouldPresent(list, false, 1.0 / PresentGate::kIdleRate), c.change != Change::Slight);
        engine::Destroy(&image->object());
    }
}

// A frame that differs from the one shown in a few triangles is redrawn only in the regions
// they cover: every pixel that differs lies inside one, and what stayed put between and far
// away does not; changes far apart get regions of their own.
TEST_F(PresentGateTest, TheChangedRegionsHoldEveryPixelThatDiffersAndLittleElse) {
    struct Case {
        const char* what;
        void (*change)(engine::Image&);
    };
    const Case cases[] = {
        {"moved", [](engine::Image& i) { i.object().rect().anchoredPosition = i.object().rect().anchoredPosition + engine::Vec2{37, -21}; }},
        {"faded", [](engine::Image& i) { i.color.a = 0.5f; }},
        {"turned", [](engine::Image& i) { i.object().rect().localEulerAngles.z = 20; }},
        {"grown", [](engine::Image& i) { i.object().rect().localScale = {1.3f, 1.3f, 1}; }},
    };
    using engine::draw::ClipRect;
    auto inside = [](const std::vector<ClipRect>& regions, int x, int y) {
        for (const ClipRect& r : regions)
            if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PresentGate fresh;
        gate = fresh;
        auto* still = AddCentred(drawtest::kBlue, {100, 100}, {-300, 700});
        auto* low = AddCentred(drawtest::kRed, {120, 80}, {100, -600});
        auto* high = AddCentred(drawtest::kGreen, {120, 80}, {100, 400});
        Show(Frame());
        const engine::draw::Bitmap before = Render();
        EXPECT_TRUE(gate.ChangedRegions(drawer->LastList()).empty());  // nothing differs yet
        c.change(*low);
        c.change(*high);
        const engine::draw::Bitmap after = Render();
        const std::vector<ClipRect> regions = gate.ChangedRegions(drawer->LastList());
        EXPECT_EQ(regions.size(), 2u);
        int differing = 0;
        long long area = 0;
        for (const ClipRect& r : regions) area += static_cast<long long>(r.w) * r.h;
        for (int y = 0; y < after.height; ++y)
            for (int x = 0; x < after.width; ++x) {
                if (At(before, x, y) == At(after, x, y)) continue;
                ++differing;
                EXPECT_TRUE(inside(regions, x, y)) << x << "," << y;
            }
        EXPECT_GT(differing, 0);
        // The still image's centre and the screen's, between the two that change, in screen
        // pixels (half a canvas unit a pixel, y down).
        EXPECT_FALSE(inside(regions, 270 - 150, 480 - 350));
        EXPECT_FALSE(inside(regions, 270 + 50, 480));
        EXPECT_LT(area, after.width * after.height / 4);
        for (auto* image : {still, low, high}) engine::Destroy(&image->object());
    }
    // Something new: the shapes differ, so the whole screen.
    Show(Frame());
    AddCentred(drawtest::kGreen, {10, 10});
    const std::vector<ClipRect> regions = gate.ChangedRegions(Frame());
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0], (ClipRect{0, 0, 540, 960}));
}

// A region is redrawn from only the triangles that reach into it: inside it, the pixels are
// those of drawing every triangle, for shapes lying across, along and outside its edges.
TEST_F(PresentGateTest, TheTrianglesReachingARegionDrawItAsTheWholeListDoes) {
    AddCentred(drawtest::kBlue, {300, 300}, {-100, 100});
    auto* turned = AddCentred(drawtest::kRed, {160, 90}, {120, -80});
    turned->object().rect().localEulerAngles.z = 33;
    AddCentred(drawtest::kGreen, {40, 40}, {0, -600});
    AddLabel("Quiet", {400, 120}, 80);
    const engine::draw::Bitmap whole = Render();
    const DrawList& list = drawer->LastList();
    // Across the blue square's right edge and its bottom edge, through the turned one, all, none.
    const engine::draw::ClipRect regions[] = {{285, 400, 60, 60}, {150, 500, 60, 15}, {200, 480, 90, 70},
                                              {0, 0, 540, 960}, {500, 10, 30, 30}};
    for (const auto& region : regions) {
        SCOPED_TRACE(testing::Message() << region.x << "," << region.y << " " << region.w << "x" << region.h);
        DrawList part = list;
        part.indices.clear();
        std::vector<int> reaching;
        for (engine::draw::DrawBatch& batch : part.batches) {
            engine::draw::TrianglesReaching(list, batch, region, reaching);
            batch.firstIndex = static_cast<uint32_t>(part.indices.size());
            batch.indexCount = static_cast<uint32_t>(reaching.size());
            part.indices.insert(part.indices.end(), reaching.begin(), reaching.end());
        }
        engine::draw::Bitmap drawn(540, 960, kBackground);
        engine::draw::Rasterize(part, drawer->Textures(), drawn);
        int differing = 0;
        for (int y = region.y; y < region.y + region.h; ++y)
            for (int x = region.x; x < region.x + region.w; ++x) differing += !(At(drawn, x, y) == At(whole, x, y));
        EXPECT_EQ(differing, 0);
    }
}

// The menu's bobbing tiles, left alone for one wave: a few frames a second, not sixty and
// not none; the player at it sees each frame the tile moves in.
TEST_F(PresentGateTest, ABobbingAnimationIsShownAtTheIdleRateWhileLeftAlone) {
    Object& tile = AddCentred(drawtest::kRed, {120, 120})->object();
    auto* bob = tile.AddComponent<Animator>();
    bob->states.push_back({"Bob", 2.4f, true, {{"", Animator::Property::OffsetY, {{0, 0}, {0.5f, 12}, {1.0f, 0}, {2.4f, 0}}}}});
    bob->Play("Bob");  // added outside a build, the default state would be played before it is set
    for (bool playerActive : {false, true}) {
        SCOPED_TRACE(playerActive ? "player at it" : "left alone");
        PresentGate fresh;
        gate = fresh;
        int shown = 0, changed = 0;
        double sinceShown = kLongAgo;
        for (int frame = 0; frame < 144; ++frame) {
            const DrawList& list = Frame();
            changed += gate.Compare(list) != Change::None;
            sinceShown += kStep;
            if (!gate.ShouldPresent(list, playerActive, sinceShown)) continue;
            Show(list);
            ++shown;
            sinceShown = 0;
        }
        if (playerActive) {
            EXPECT_EQ(shown, changed);
            EXPECT_GE(shown, 55);  // a second of movement at sixty frames
        } else {
            EXPECT_GE(shown, 5);
            EXPECT_LE(shown, int(PresentGate::kIdleRate * 1.0) + 2);  // the moving second, plus the first frame
        }
    }
}

}  // namespace
