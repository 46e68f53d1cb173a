#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

#include "DrawFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/PictureRenderer.h"
#include "engine/widgets/VisualOffset.h"

namespace drawtest {
namespace {

// Where an image lands, for several screens, anchors and pivots. Expected boxes are in
// screen pixels with rows from the top (the canvas is y up, so the rows are flipped).
struct PlacementCase {
    const char* what;
    int screenW, screenH;
    Vec2 anchor, pivot, position, size;
    int x0, y0, x1, y1;  // expected box: columns [x0, x1), rows [y0, y1)
};

// The test's listing shows what the case is about rather than the bytes of the struct.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.what; }

// "top-right anchor, top-right pivot" becomes TopRightAnchorTopRightPivot.
std::string CaseName(const ::testing::TestParamInfo<PlacementCase>& info) {
    std::string name;
    bool upper = true;
    for (const char* p = info.param.what; *p; ++p) {
        const bool letter = std::isalnum(static_cast<unsigned char>(*p)) != 0;
        if (letter) name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
        upper = !letter;
    }
    return name;
}

class ImagePlacement : public DrawFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ImagePlacement, CoversExactlyItsRectangle) {
    const PlacementCase& c = GetParam();
    MakeScreen(c.screenW, c.screenH);
    AddImage(nullptr, kRed, c.anchor, c.pivot, c.position, c.size);
    auto b = Render();
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
            const Rgba expected = inside ? kRedPx : Rgba{0, 0, 0, 255};
            ASSERT_EQ(At(b, x, y), expected) << c.what << " at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImagePlacement,
    ::testing::Values(
        // Half the reference size: 0.5 screen pixels per canvas unit.
        PlacementCase{"bottom-left anchor", 540, 960, {0, 0}, {0, 0}, {100, 200}, {200, 100}, 50, 810, 150, 860},
        PlacementCase{"top-right anchor, top-right pivot", 540, 960, {1, 1}, {1, 1}, {-40, -60}, {80, 40}, 480, 30, 520,
                      50},
        PlacementCase{"centre pivot at the middle", 540, 960, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60}, 245, 465,
                      295, 495},
        PlacementCase{"pivot off centre", 540, 960, {0.5f, 0.5f}, {0, 1}, {20, -40}, {60, 100}, 280, 500, 310, 550},
        // Wider than the reference shape: the height decides the scale, the canvas gains width,
        // so a right anchor follows the true right edge.
        PlacementCase{"wide screen, right anchor", 800, 960, {1, 0}, {1, 0}, {0, 0}, {100, 100}, 750, 910, 800, 960},
        // Full size: one pixel per unit.
        PlacementCase{"reference size", 1080, 1920, {0, 1}, {0, 1}, {10, -10}, {30, 20}, 10, 10, 40, 30}),
    CaseName);

TEST_F(DrawFixture, ScaleAndRotationMoveTheCorners) {
    auto* wide = AddCentred(kRed, {100, 40}, {-200, 0});
    wide->rect().localScale = {2, 1, 1};  // 200 x 40 units: 100 x 20 pixels
    auto* turned = AddCentred(kBlue, {100, 40}, {200, 0});
    turned->rect().localEulerAngles = {0, 0, 90};  // stands upright: 20 x 50 pixels
    auto b = Render();
    // Scaled about its pivot: columns 120..219 around x = 170, rows 470..489 around y = 480.
    EXPECT_EQ(At(b, 121, 480), kRedPx);
    EXPECT_EQ(At(b, 218, 480), kRedPx);
    EXPECT_TRUE(IsBackground(b, 118, 480));
    EXPECT_TRUE(IsBackground(b, 221, 480));
    EXPECT_TRUE(IsBackground(b, 170, 467));
    // Turned a quarter: 20 pixels wide, 50 tall, around x = 370.
    EXPECT_EQ(At(b, 370, 457), kBluePx);
    EXPECT_EQ(At(b, 370, 502), kBluePx);
    EXPECT_TRUE(IsBackground(b, 370, 452));
    EXPECT_TRUE(IsBackground(b, 358, 480));
    EXPECT_EQ(At(b, 361, 480), kBluePx);
}

TEST_F(DrawFixture, LaterSiblingDrawsOverEarlierOne) {
    auto* first = AddCentred(kRed, {200, 200});
    AddCentred(kBlue, {200, 200}, {100, 0});
    auto b = Render();
    EXPECT_EQ(At(b, 300, 480), kBluePx);  // the overlap
    EXPECT_EQ(At(b, 250, 480), kRedPx);   // the red part no one covers
    first->object().SetAsLastSibling();
    b = Render();
    EXPECT_EQ(At(b, 300, 480), kRedPx);
}

TEST_F(DrawFixture, ChildrenDrawOverTheirParentAndLaterCanvasesOverEarlierOnes) {
    auto* parent = AddCentred(kRed, {200, 200});
    AddImage(&parent->object(), kBlue, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    Object* top = eng.CreateObject("Top");
    top->AddComponent<engine::Canvas>()->sortOrder = 5;
    AddImage(top, kGreen, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 0}, {40, 40});
    // Sort order, not creation order, decides: this canvas was made last but sorts first.
    Object* bottom = eng.CreateObject("Bottom");
    bottom->AddComponent<engine::Canvas>()->sortOrder = -5;
    AddImage(bottom, Color{1, 1, 0, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto b = Render();
    EXPECT_EQ(At(b, 270, 480), kBluePx);
    EXPECT_EQ(At(b, 300, 480), kGreenPx);
    EXPECT_EQ(At(b, 230, 440), kRedPx);
    EXPECT_EQ(At(b, 170, 480), (Rgba{255, 255, 0, 255}));
}

TEST_F(DrawFixture, AVisualOffsetShiftsTheDrawingOfAnObjectAndItsChildrenOnly) {
    auto* parent = AddCentred(kRed, {100, 100});
    AddImage(&parent->object(), kBlue, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
    auto* shift = parent->object().AddComponent<engine::VisualOffset>();
    shift->worldOffset = {100, 0};  // pixels, whatever the canvas scale
    auto b = Render();
    EXPECT_TRUE(IsBackground(b, 270, 480));   // where the rectangle itself is
    EXPECT_EQ(At(b, 370, 480), kBluePx);      // the child, shifted with it
    EXPECT_EQ(At(b, 370 - 20, 480), kRedPx);  // the parent's edge around it
    EXPECT_EQ(parent->rect().WorldPosition().x, 270.0f);
}

TEST_F(DrawFixture, HiddenThingsDrawNothing) {
    auto* disabled = AddCentred(kRed, {100, 100}, {-200, 0});
    disabled->SetEnabled(false);
    auto* inactive = AddCentred(kRed, {100, 100}, {0, 0});
    AddImage(&inactive->object(), kBlue, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});  // under an inactive parent
    inactive->object().SetActive(false);
    AddCentred(Color{1, 0, 0, 0}, {100, 100}, {200, 0});  // fully transparent
    Object* group = eng.CreateObject("group", canvas);
    group->AddComponent<engine::CanvasGroup>()->alpha = 0;
    AddImage(group, kRed, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {100, 100});
    auto b = Render();
    EXPECT_EQ(CountInk(b, 0, 0, 0, 0).outside, 0);
    EXPECT_EQ(drawer->LastList().TriangleCount(), 0u);
    // And switched back on, they all show.
    disabled->SetEnabled(true);
    inactive->object().SetActive(true);
    b = Render();
    EXPECT_EQ(At(b, 170, 480), kRedPx);
    EXPECT_EQ(At(b, 270, 480), kBluePx);
}

TEST_F(DrawFixture, CanvasGroupAlphaMultipliesDescendants) {
    Object* outer = eng.CreateObject("outer", canvas);
    outer->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    Object* inner = eng.CreateObject("inner", outer);
    inner->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    AddImage(inner, Color{1, 1, 1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    AddImage(outer, Color{1, 1, 1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {100, 100});
    auto b = Render();
    EXPECT_NEAR(At(b, 270, 480).r, 64, 1);  // a quarter of white over black
    EXPECT_NEAR(At(b, 270, 330).r, 128, 1);
}

// Fills, as the share of the rectangle covered and where.
TEST_F(DrawFixture, FillAmountFillsItsShare) {
    struct Case {
        engine::Image::FillMethod method;
        int origin;
        int fx0, fy0, fx1, fy1;  // the part that must be filled (pixels, rows from top)
    };
    // The image covers columns 220..319, rows 430..529 (200 x 200 units at the centre).
    const Case cases[] = {
        {engine::Image::FillMethod::Horizontal, 0, 220, 430, 270, 530},  // left half
        {engine::Image::FillMethod::Horizontal, 1, 270, 430, 320, 530},  // right half
        {engine::Image::FillMethod::Vertical, 0, 220, 480, 320, 530},    // bottom half
        {engine::Image::FillMethod::Vertical, 1, 220, 430, 320, 480},    // top half
        {engine::Image::FillMethod::Radial360, 2, 270, 430, 320, 530},   // from the top, clockwise: right half
        {engine::Image::FillMethod::Radial360, 0, 220, 430, 270, 530},   // from the bottom, clockwise: left half
    };
    auto* img = AddCentred(kRed, {200, 200});
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = 0.5f;
        auto b = Render();
        Ink ink = CountInk(b, c.fx0, c.fy0, c.fx1, c.fy1);
        int expected = (c.fx1 - c.fx0) * (c.fy1 - c.fy0);
        EXPECT_NEAR(ink.inside, expected, expected * 0.02) << "method " << int(c.method) << " origin " << c.origin;
        EXPECT_LE(ink.outside, expected * 0.02) << "method " << int(c.method) << " origin " << c.origin;
    }
    // Nothing at 0, everything at 1, a quarter at 0.25 for the radial fill.
    img->fillMethod = engine::Image::FillMethod::Horizontal;
    img->fillAmount = 0;
    EXPECT_EQ(CountInk(Render(), 0, 0, 0, 0).outside, 0);
    img->fillMethod = engine::Image::FillMethod::Radial360;
    img->fillAmount = 1;
    EXPECT_EQ(CountInk(Render(), 220, 430, 320, 530).inside, 100 * 100);
    img->fillOrigin = 2;
    img->fillAmount = 0.25f;
    Ink quarter = CountInk(Render(), 270, 430, 320, 480);  // top right quarter
    EXPECT_NEAR(quarter.inside, 2500, 60);
    EXPECT_LE(quarter.outside, 60);
}

TEST_F(DrawFixture, MissingPictureShowsMagentaAndLogsOnce) {
    AddCentred(Color{1, 1, 1, 1}, {100, 100}, {-150, 0})->sprite = "no_such_picture";
    AddCentred(Color{1, 1, 1, 1}, {100, 100}, {150, 0})->sprite = "no_such_picture";
    auto b = Render();
    Render();
    EXPECT_EQ(At(b, 195, 480), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(At(b, 345, 480), (Rgba{255, 0, 255, 255}));
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find("no_such_picture"), std::string::npos);
}

TEST_F(DrawFixture, PictureNamesCannotLeaveTheArtFolder) {
    AddCentred(Color{1, 1, 1, 1}, {100, 100})->sprite = "../fonts/OFL";
    auto b = Render();
    EXPECT_EQ(At(b, 270, 480), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(log->errors.size(), 1u);
}

TEST_F(DrawFixture, PicturesAreSampledAndTinted) {
    // "white" tinted: exactly the tint. A tint's alpha blends over what is below.
    AddCentred(Color{0, 1, 0, 1}, {100, 100}, {-150, 0})->sprite = "white";
    AddCentred(Color{1, 1, 1, 0.5f}, {100, 100}, {150, 0})->sprite = "white";
    auto b = Render();
    EXPECT_EQ(At(b, 195, 480), kGreenPx);
    EXPECT_NEAR(At(b, 345, 480).g, 128, 1);
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(DrawFixture, SlicedPictureKeepsItsCornersAtAnySize) {
    // The card's corners are round (radius 24 in the picture); sliced large, the corner
    // stays that size instead of stretching with the card.
    auto* card = AddCentred(Color{1, 1, 1, 1}, {800, 800});
    card->sprite = "rounded_card";
    card->type = engine::Image::Type::Sliced;
    auto b = Render();
    // The card spans columns 70..469 and rows 280..679 (0.5 pixels per unit).
    EXPECT_TRUE(IsBackground(b, 71, 281));   // inside the rounded-off corner
    EXPECT_FALSE(IsBackground(b, 75, 290));  // past the corner: face
    EXPECT_FALSE(IsBackground(b, 71, 480));  // the middle of the left edge is straight
    card->type = engine::Image::Type::Simple;
    b = Render();
    EXPECT_TRUE(IsBackground(b, 75, 290));  // stretched, the corner grows with the card
}

TEST_F(DrawFixture, DropShadowDrawsUnderneathOffset) {
    auto* img = AddCentred(kRed, {100, 100});
    auto* shadow = img->object().AddComponent<engine::DropShadow>();
    shadow->effectColor = Color{0, 0, 1, 1};
    shadow->effectDistance = {20, -20};  // 10 pixels right and down on this screen
    auto b = Render();
    EXPECT_EQ(At(b, 270, 480), kRedPx);   // the image itself on top
    EXPECT_EQ(At(b, 300, 490), kBluePx);  // the shadow sticks out right...
    EXPECT_EQ(At(b, 280, 510), kBluePx);  // ...and below
    EXPECT_TRUE(IsBackground(b, 250, 510));  // moved, not grown
    shadow->SetEnabled(false);
    EXPECT_TRUE(IsBackground(Render(), 300, 490));
}

TEST_F(DrawFixture, BackgroundPictureFillsTheScreenBehindCanvases) {
    Object* bg = eng.CreateObject("Background");
    auto* renderer = bg->AddComponent<engine::PictureRenderer>();
    renderer->sprite = "white";
    renderer->color = kGreen;
    AddCentred(kRed, {100, 100});
    auto b = Render();
    EXPECT_EQ(At(b, 0, 0), kGreenPx);
    EXPECT_EQ(At(b, 539, 959), kGreenPx);
    EXPECT_EQ(At(b, 270, 480), kRedPx);
    EXPECT_EQ(CountInk(b, 0, 0, 540, 960).inside, 540 * 960);
}

TEST_F(DrawFixture, PressedButtonShrinksAndDisabledButtonIsGreyed) {
    auto* img = AddCentred(Color{1, 1, 1, 1}, {200, 200});
    auto* button = img->object().AddComponent<engine::Button>();
    auto b = Render();
    EXPECT_EQ(At(b, 221, 480), (Rgba{255, 255, 255, 255}));
    button->pressed = true;
    b = Render();
    EXPECT_TRUE(IsBackground(b, 221, 480));  // 5% smaller about its centre
    EXPECT_EQ(At(b, 270, 480), (Rgba{255, 255, 255, 255}));
    button->pressed = false;
    button->interactable = false;
    b = Render();
    EXPECT_LT(At(b, 270, 480).r, 128);
}

}  // namespace
}  // namespace drawtest
