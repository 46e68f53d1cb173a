/*
 * Checks where rectangles end up on the screen: the canvas fitted to a screen and its insets,
 * positions worked out from anchors, pivot, scale and rotation, and children placed by layout
 * groups. Tests set fields on a rectangle and read its world position or corners, in pixels with y
 * up, against numbers worked out by hand or against a second tree built afresh. Changes to the
 * screen, the insets or a layout group take a RefreshLayout or a step before they are read, while
 * a plain rectangle can be read right after its fields are set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/HorizontalLayoutGroup.h"

using namespace engine;
using enginetest::EngineFixture;

namespace {

// The canvas measures 1080 x 1920 units on a 540 x 960 screen, so one unit is half a pixel and the
// centre is at pixel (270, 480). The expected numbers in the tests below start from these values
// unless a test sets another screen.
struct RectTest : EngineFixture, ::testing::Test {
    Object* canvas = nullptr;
    RectTest() {
        world.SetScreenSize(540, 960);  // scale factor 0.5
        canvas = world.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        world.RefreshLayout();
    }
};

// Compares x and y only, to within a thousandth of a pixel; z is ignored. Failures are not fatal,
// so the caller goes on.
void ExpectNear(Vec3 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

TEST_F(RectTest, CanvasCoversTheScreenWithItsScaleFactor) {
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    // Corner 0 is the bottom left and corner 2 the top right, so these two are enough to describe
    // an upright rectangle.
    auto corners = canvas->rect().WorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[0].y, 0, 1e-3);
    EXPECT_NEAR(corners[2].x, 540, 1e-3);
    EXPECT_NEAR(corners[2].y, 960, 1e-3);
}

// A notched phone (390 x 844 at 3x, in pixels): the reference area fits inside the insets,
// centred on what they leave, and the canvas still covers the whole screen.
TEST_F(RectTest, CanvasFitsTheReferenceAreaInsideTheSafeInsets) {
    struct Case {
        const char* what;
        Vec2 screen;
        // Given as left, right, top, bottom. In the first case 280 comes off the top and 200 off
        // the bottom, which leaves 1170 x 2052 pixels.
        Insets safe;
    };
    const Case cases[] = {
        {"portrait notch and home bar", {1170, 2532}, {0, 0, 280, 200}},
        {"landscape notch on the left", {2532, 1170}, {180, 60, 0, 100}},
        {"tall notch on a short screen", {1080, 1920}, {0, 0, 300, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.SetScreenSize(c.screen.x, c.screen.y);
        world.SetSafeInsets(c.safe);
        world.RefreshLayout();
        Object* area = world.CreateObject("reference area", canvas);
        // As large as the portrait reference, so its corners show where the reference area lies.
        // In the first case the scale is the smaller of 1170 / 1080 and 2052 / 1920, which is
        // 1.06875: the area fills the height and is 1154.25 pixels wide.
        area->rect().sizeDelta = {1080, 1920};
        world.RefreshLayout();
        const auto a = area->rect().WorldCorners();
        EXPECT_GE(a[0].x, c.safe.left - 1e-2f);
        EXPECT_GE(a[0].y, c.safe.bottom - 1e-2f);
        EXPECT_LE(a[2].x, c.screen.x - c.safe.right + 1e-2f);
        EXPECT_LE(a[2].y, c.screen.y - c.safe.top + 1e-2f);
        // Touches the safe area on one axis at least: as large as it fits.
        const bool fills = std::abs(a[2].x - a[0].x - (c.screen.x - c.safe.left - c.safe.right)) < 0.5f ||
                           std::abs(a[2].y - a[0].y - (c.screen.y - c.safe.top - c.safe.bottom)) < 0.5f;
        EXPECT_TRUE(fills);
        // The insets move and shrink only the reference area. The canvas itself must still reach
        // every edge of the screen, or a background stretched over it would leave bars.
        const auto all = canvas->rect().WorldCorners();
        EXPECT_LE(all[0].x, 1e-2f);
        EXPECT_LE(all[0].y, 1e-2f);
        EXPECT_GE(all[2].x, c.screen.x - 1e-2f);
        EXPECT_GE(all[2].y, c.screen.y - 1e-2f);
        world.Destroy(area);
    }
}

// A canvas with a landscape reference fits it while its safe area is wider than tall, and
// the portrait one otherwise: turning the screen (a resize) switches between them.
TEST_F(RectTest, CanvasFitsItsLandscapeReferenceWhileTheSafeAreaIsWide) {
    auto* c = canvas->GetComponent<Canvas>();
    // Without this the canvas keeps fitting its portrait reference on a wide screen too, as the
    // landscape case of the test above expects.
    c->landscapeReference = {1800, 900};
    struct Case {
        const char* what;
        Vec2 screen;
        Insets safe;
        bool landscape;
        float scale;
    };
    // The scale is the smaller of safe width over reference width and safe height over reference
    // height. With notches on both sides the safe area is 2250 x 1107, which gives 1.25 and 1.23,
    // so 1.23 wins. The notch of 300 leaves 900 x 1170, taller than wide although the screen is
    // not, so the portrait reference applies.
    const Case cases[] = {
        {"portrait phone", {1170, 2532}, {}, false, 1170.0f / 1080},
        {"landscape phone", {2532, 1170}, {}, true, 1170.0f / 900},
        {"landscape, notches both sides", {2532, 1170}, {141, 141, 0, 63}, true, 1107.0f / 900},
        {"wide desktop window", {1280, 720}, {}, true, 1280.0f / 1800},
        {"wide screen, notch leaves it tall", {1200, 1170}, {300, 0, 0, 0}, false, 1170.0f / 1920},
        {"back to portrait", {1170, 2532}, {}, false, 1170.0f / 1080},
    };
    // The same canvas goes through all the cases in order, so the last one shows that it returns
    // to portrait after having been in landscape.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        world.SetScreenSize(k.screen.x, k.screen.y);
        world.SetSafeInsets(k.safe);
        world.RefreshLayout();
        EXPECT_EQ(c->Landscape(), k.landscape);
        EXPECT_NEAR(c->ScaleFactor(), k.scale, 1e-4);
        const Vec2 reference = k.landscape ? Vec2{1800, 900} : Vec2{1080, 1920};
        EXPECT_EQ(c->FittedReference(), reference);
    }
}

TEST_F(RectTest, WorldPositionsFromAnchorsAndPivot) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchored, size;
        Vec2 expectedWorld;  // screen pixels, y up
    };
    // The world position is that of the pivot: the anchor point in pixels plus half the anchored
    // offset. For (100, -200) from the centre that is 270 + 50 and 480 - 100. With stretched
    // anchors the pivot picks the point between them, so a pivot at the top starts from y = 960
    // and an offset of -10 gives 955.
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
    // Scale 2 and factor 0.5 cancel out, so before the turn corner 0 lies at (-100, -50) pixels
    // from the centre. A quarter turn counter-clockwise takes (x, y) to (-y, x), which makes it
    // (50, -100): the corners keep their numbers and turn with the rectangle.
    auto c = o->rect().WorldCorners();
    // 200x100 canvas units, doubled, at scale factor 0.5, turned a quarter: 100 wide, 200 tall.
    EXPECT_NEAR(c[0].x, 270 + 50, 1e-3);
    EXPECT_NEAR(c[0].y, 480 - 100, 1e-3);
    // The turned rectangle reaches 50 pixels sideways and 100 up. Both points would give the
    // opposite answer if the rotation were ignored.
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
    // By default the world placement is kept and the local values are rewritten. The card stays at
    // pixel (125, 690), and since `b` doubles its children, the card's own scale has to drop to a
    // half for its total scale to remain 0.5.
    card->SetParent(b);
    ExpectNear(card->rect().WorldPosition(), before.xy(), "after re-parenting");
    EXPECT_NEAR(card->rect().LossyScale().x, 0.5f, 1e-4);
    card->SetParent(b, false);  // already there: nothing changes
    ExpectNear(card->rect().WorldPosition(), before.xy(), "same parent");
}

// Placements are kept between uses; after any change of a field, up the chain of parents
// or of the screen, a rectangle is where a freshly built copy of its tree puts it.
TEST_F(RectTest, AKeptPlacementFollowsEveryChangeAboveAndOnTheRectangle) {
    struct Chain {
        Object *top, *middle, *leaf, *other;
    };
    // Builds a chain of three and a second parent beside it, with uneven anchors, pivots and
    // scales, so that a placement missing one factor does not come out right by chance.
    auto build = [&](Object* under) {
        Chain c{world.CreateObject("top", under), nullptr, nullptr, nullptr};
        c.middle = world.CreateObject("middle", c.top);
        c.leaf = world.CreateObject("leaf", c.middle);
        c.other = world.CreateObject("other", under);
        c.top->rect().anchorMin = {0.1f, 0.2f};
        c.top->rect().anchorMax = {0.9f, 0.7f};
        c.middle->rect().pivot = {0.25f, 0.75f};
        c.middle->rect().sizeDelta = {-40, 30};
        c.leaf->rect().anchoredPosition = {15, -25};
        c.leaf->rect().anchorMin = {0, 0};
        c.leaf->rect().anchorMax = {1, 0.5f};
        c.other->rect().anchoredPosition = {-200, 300};
        c.other->rect().localScale = {1.5f, 0.5f, 1};
        return c;
    };
    struct Case {
        const char* what;
        // A plain function pointer, so a change can capture nothing and acts only on the chain it
        // is given. That lets the same change be applied to the kept tree and to the fresh one.
        void (*change)(Chain&, Engine&);
    };
    const Case cases[] = {
        {"the top moves", [](Chain& c, Engine&) { c.top->rect().anchoredPosition = {30, -60}; }},
        {"the top stretches", [](Chain& c, Engine&) { c.top->rect().anchorMax = {1, 1}; }},
        {"the top turns", [](Chain& c, Engine&) { c.top->rect().localEulerAngles.z = 30; }},
        {"the top scales", [](Chain& c, Engine&) { c.top->rect().localScale = {2, 3, 1}; }},
        {"the middle's pivot", [](Chain& c, Engine&) { c.middle->rect().pivot = {1, 0}; }},
        {"the middle grows", [](Chain& c, Engine&) { c.middle->rect().sizeDelta = {100, -10}; }},
        {"the leaf's anchors", [](Chain& c, Engine&) { c.leaf->rect().anchorMin = {0.5f, 0.5f}; }},
        {"the leaf is moved over", [](Chain& c, Engine&) { c.leaf->SetParent(c.other, false); }},
        {"the middle is moved over", [](Chain& c, Engine&) { c.middle->SetParent(c.other, false); }},
        {"the leaf becomes a root", [](Chain& c, Engine&) { c.leaf->SetParent(nullptr, false); }},
        {"the screen changes", [](Chain&, Engine& e) { e.SetScreenSize(720, 1280); }},
        {"a zero's sign", [](Chain& c, Engine&) { c.top->rect().localScale = {-0.0f, 1, 1}; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // One of the cases resizes the screen, so each case starts by setting it back.
        world.SetScreenSize(540, 960);
        world.RefreshLayout();
        Chain kept = build(canvas);
        (void)kept.leaf->rect().WorldCorners();  // worked out and kept before the change
        (void)kept.other->rect().WorldCorners();
        // The kept tree is changed after its corners have been read. The fresh one is built and
        // changed before anything reads it, so it has no earlier placement that could be out of
        // date.
        k.change(kept, world);
        world.RefreshLayout();
        Chain fresh = build(canvas);
        k.change(fresh, world);
        world.RefreshLayout();
        for (auto [a, b] : {std::pair{kept.leaf, fresh.leaf}, {kept.middle, fresh.middle}}) {
            auto ca = a->rect().WorldCorners(), cb = b->rect().WorldCorners();
            for (size_t i = 0; i < 4; ++i) {
                // Compared exactly, not within a tolerance: a kept placement must be the same
                // result as one worked out anew, and even a small drift counts as a failure.
                EXPECT_EQ(ca[i].x, cb[i].x) << a->name << " corner " << i;
                EXPECT_EQ(ca[i].y, cb[i].y) << a->name << " corner " << i;
            }
            EXPECT_EQ(a->rect().Size(), b->rect().Size()) << a->name;
        }
        for (Object* o : {kept.top, kept.other, fresh.top, fresh.other}) world.Destroy(o);
        // In one case the leaf has become a root, so destroying the tops does not reach it. In the
        // others it is already gone, and a second Destroy does nothing as long as no step has
        // ended the frame.
        world.Destroy(kept.leaf);
        world.Destroy(fresh.leaf);
    }
}

TEST_F(RectTest, HorizontalLayoutLinesUpChildrenAndTheyKeepTheirPlacesOnceItIsRemoved) {
    Object* row = world.CreateObject("row", canvas);
    row->rect().sizeDelta = {1000, 200};
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    // Padding on one side only moves the centre of the free area from 0 to 20, so a layout that
    // ignored it would start the content at -160 instead of -140.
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
    // Each slot is 100 wide with a gap of 10, so the third one lies two strides of 110 to the
    // right of the first.
    EXPECT_NEAR(slots[2]->rect().LocalPosition().x, -140 + 50 + 220, 1e-3);
    EXPECT_NEAR(slots[1]->rect().LocalPosition().y, 0, 1e-3);
    Vec2 placed = slots[2]->rect().LocalPosition();
    // Only the component is destroyed, not the row. The step gives the world a frame without the
    // group, and the slots must stay where it put them, which holds only if the layout writes its
    // result into their rectangles.
    world.Destroy(layout);
    runner.Step();
    EXPECT_EQ(slots[2]->rect().LocalPosition(), placed);
}

// Every group of a frame is arranged under one check of each placement; a group inside a
// moved child of another must still land where placements worked out afresh put it.
TEST_F(RectTest, GroupsInsideGroupsLandWhereFreshPlacementsPutThem) {
    auto group = [&](Object* o) { o->AddComponent<HorizontalLayoutGroup>()->spacing = 10; };
    auto box = [&](const char* name, Object* parent, Vec2 size) {
        Object* o = world.CreateObject(name, parent);
        o->rect().sizeDelta = size;
        return o;
    };
    // The outer group has to place `second` before the world positions of `a` and `b` can be
    // right, since those depend on both groups.
    Object* row = box("row", canvas, {1000, 300});
    group(row);
    Object* first = box("first", row, {200, 200});
    Object* second = box("second", row, {300, 200});
    group(second);
    Object* leaves[] = {box("a", second, {80, 80}), box("b", second, {60, 60})};
    world.RefreshLayout();
    // The row's content grows from 510 to 710 units, so its start moves from -255 to -355 and the
    // centre of `second` from 105 to 205. The inner content grows as well, from 150 to 190, so
    // both groups have work in the same step.
    first->rect().sizeDelta = {400, 200};  // moves `second` and everything in it
    leaves[0]->rect().sizeDelta = {120, 80};
    runner.Step();
    // Taken as values before the switch below, because reading the leaves afterwards gives the
    // freshly worked out positions they are compared with.
    Vec3 kept[2] = {leaves[0]->rect().WorldPosition(), leaves[1]->rect().WorldPosition()};
    // The switch is static, so it acts on every rectangle and not just on this world's. It has to
    // be turned on again at the end, or tests that run later in the same process would no longer
    // exercise kept placements.
    RectTransform::SetKeepPlacements(false);
    world.RefreshLayout();
    for (int i = 0; i < 2; ++i) ExpectNear(kept[i], leaves[i]->rect().WorldPosition().xy(), "a leaf");
    RectTransform::SetKeepPlacements(true);
}

}  // namespace
