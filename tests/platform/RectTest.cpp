/*
 * Checks the geometry of UI rectangles: anchors, pivots, scale, rotation, re-parenting and a
 * horizontal layout. A fresh canvas of half scale is built for each test, and the objects under
 * test hang below it. Fields are set in canvas units while world results are read in screen
 * pixels, so expected world offsets are half of what was set. Only the layout test refreshes the
 * layout again after its setup; the others read positions straight after writing the fields.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"

using namespace engine;
using enginetest::EngineFixture;

namespace {

struct RectTest : EngineFixture, ::testing::Test {
    Object* canvas = nullptr;
    RectTest() {
        // At 0.5 the canvas measures 1080 x 1920 of its own units, with its centre at pixel (270,
        // 480), the base of most expected values below.
        world.SetScreenSize(540, 960);  // scale factor 0.5
        canvas = world.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        world.RefreshLayout();
    }
};

// Depth is ignored; `what` names the failing case, since the table loop shares one call.
void ExpectNear(Vec3 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

TEST_F(RectTest, CanvasCoversTheScreenWithItsScaleFactor) {
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    // Corner 0 is the bottom left and corner 2 the diagonally opposite top right, so these two fix
    // the whole rectangle.
    auto corners = canvas->rect().WorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[0].y, 0, 1e-3);
    EXPECT_NEAR(corners[2].x, 540, 1e-3);
    EXPECT_NEAR(corners[2].y, 960, 1e-3);
}

TEST_F(RectTest, WorldPositionsFromAnchorsAndPivot) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchored, size;
        // The pivot's place, not the centre's. Stretched case: the top edge is 1920 units up, less
        // 10 gives 1910, halved 955; sizeDelta plays no part in it.
        Vec2 expectedWorld;  // screen pixels, y up
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {270, 480}},
        {"offset in canvas units", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -200}, {100, 100}, {320, 380}},
        {"bottom-left anchor", {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {100, 100}, {25, 25}},
        {"top-right anchor", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {100, 100}, {520, 930}},
        {"pivot at corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, {270, 480}},
        {"stretched, pivot top", {0, 0}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, -20}, {270, 955}},
    };
    for (const auto& c : cases) {
        Object* o = world.CreateObject(c.what, canvas);
        o->rect().anchorMin = c.anchorMin;
        o->rect().anchorMax = c.anchorMax;
        o->rect().pivot = c.pivot;
        o->rect().anchoredPosition = c.anchored;
        o->rect().sizeDelta = c.size;
        ExpectNear(o->rect().WorldPosition(), c.expectedWorld, c.what);
    }
}

TEST_F(RectTest, CornersFollowScaleAndRotation) {
    Object* o = world.CreateObject("turned", canvas);
    o->rect().sizeDelta = {200, 100};
    o->rect().localScale = {2, 2, 1};
    o->rect().localEulerAngles.z = 90;
    auto c = o->rect().WorldCorners();
    // 200x100 canvas units, doubled, at scale factor 0.5, turned a quarter: 100 wide, 200 tall.
    EXPECT_NEAR(c[0].x, 270 + 50, 1e-3);
    // The unturned bottom-left offset (-100, -50) becomes (50, -100) after a quarter turn
    // anticlockwise.
    EXPECT_NEAR(c[0].y, 480 - 100, 1e-3);
    EXPECT_TRUE(o->rect().ContainsWorldPoint({270 + 45, 480 + 95}));
    EXPECT_FALSE(o->rect().ContainsWorldPoint({270 + 60, 480}));
}

TEST_F(RectTest, ReparentingKeepsTheWorldPosition) {
    Object* a = world.CreateObject("a", canvas);
    a->rect().anchoredPosition = {-300, 400};
    Object* b = world.CreateObject("b", canvas);
    b->rect().anchoredPosition = {200, -100};
    b->rect().localScale = {2, 2, 1};
    Object* card = world.CreateObject("card", a);
    card->rect().anchoredPosition = {10, 20};
    Vec3 before = card->rect().WorldPosition();
    card->SetParent(b);
    ExpectNear(card->rect().WorldPosition(), before.xy(), "after re-parenting");
    // Under `b`, which is doubled, the card's own scale has to drop to 0.5 to keep the overall
    // 0.5.
    EXPECT_NEAR(card->rect().LossyScale().x, 0.5f, 1e-4);
    card->SetParent(b, false);  // already there: nothing changes
    ExpectNear(card->rect().WorldPosition(), before.xy(), "same parent");
}

TEST_F(RectTest, HorizontalLayoutLinesUpChildrenAndTheyKeepTheirPlacesOnceItIsRemoved) {
    Object* row = world.CreateObject("row", canvas);
    row->rect().sizeDelta = {1000, 200};
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->padding.left = 40;
    std::vector<Object*> slots;
    for (int i = 0; i < 3; ++i) {
        Object* s = world.CreateObject("slot", row);
        s->rect().sizeDelta = {100, 150};
        slots.push_back(s);
    }
    world.RefreshLayout();
    // Area from -460 to 500 (960 wide), content 320 wide, centred: starts at -140.
    EXPECT_NEAR(slots[0]->rect().LocalPosition().x, -140 + 50, 1e-3);
    // Two steps of 100 width plus 10 spacing make the 220.
    EXPECT_NEAR(slots[2]->rect().LocalPosition().x, -140 + 50 + 220, 1e-3);
    EXPECT_NEAR(slots[1]->rect().LocalPosition().y, 0, 1e-3);
    Vec2 placed = slots[2]->rect().LocalPosition();
    world.Destroy(layout);
    // A frame runs after the removal, so a late reset of the children would show up here.
    runner.Step();
    EXPECT_EQ(slots[2]->rect().LocalPosition(), placed);
}

}  // namespace
