/*
 * Checks text from font file to pixels. The fixture tests render a label, change it and render
 * again, judging the result by where ink falls and in which colour, so they cover layout, glyphs
 * and drawing together. The remaining tests call the parts directly: choosing a font file,
 * decoding UTF-8, breaking and fitting lines, and picking the size at which glyphs are rasterised.
 * Those that measure text load the bundled font first, since widths and line counts come from its
 * glyphs.
 */
#include "DrawFixture.h"
#include "engine/widgets/TextOutline.h"
#include "drawing/Font.h"
#include "drawing/TextLayout.h"
#include "data/TempDir.h"

namespace drawtest {
namespace {

// The label is 600 x 200 units at the centre: columns 120..419, rows 430..529.
constexpr int kX0 = 120, kY0 = 430, kX1 = 420, kY1 = 530;

TEST_F(DrawFixture, TextPutsInkInsideItsRectangleOnly) {
    auto* label = AddLabel("Hello World", {600, 200}, 80);
    ASSERT_TRUE(drawer->GameFont().IsLoaded()) << "the game's font must be in assets/fonts";
    Ink ink = CountInk(Render(), kX0, kY0, kX1, kY1);
    EXPECT_GT(ink.inside, 1500);
    EXPECT_EQ(ink.outside, 0);
    // The colour tints the glyphs.
    label->color = kRed;
    auto b = Render();
    // Glyph edges blend with the background, so only fully covered pixels can match pure red
    // exactly. One such pixel is enough, and both loops stop at it.
    bool sawRed = false;
    for (int y = kY0; y < kY1 && !sawRed; ++y)
        for (int x = kX0; x < kX1 && !sawRed; ++x) sawRed = At(b, x, y) == kRedPx;
    EXPECT_TRUE(sawRed);
}

TEST_F(DrawFixture, LongTextWrapsOrShrinksToStayInside) {
    const std::string longText = "A rather long sentence that cannot fit on one line";
    auto* label = AddLabel(longText, {600, 200}, 60);
    label->wrap = false;
    // Ink outside shows that drawing does not cut text off at the label's rectangle, so the zero
    // further down is owed to wrapping and fitting.
    EXPECT_GT(CountInk(Render(), kX0, kY0, kX1, kY1).outside, 0);  // runs past both sides
    label->wrap = true;
    label->bestFit = true;
    Ink fitted = CountInk(Render(), kX0, kY0, kX1, kY1);
    EXPECT_GT(fitted.inside, 1000);
    EXPECT_EQ(fitted.outside, 0);
}

TEST_F(DrawFixture, ChangedTextIsDrawnAfresh) {
    auto* label = AddLabel("I", {600, 200}, 80);
    int narrow = CountInk(Render(), kX0, kY0, kX1, kY1).inside;
    label->text = "WWWW";
    // Glyphs kept from the first text would leave the count at its old value.
    EXPECT_GT(CountInk(Render(), kX0, kY0, kX1, kY1).inside, narrow * 4);
    label->text = "I";
    // An exact match shows that nothing of the wide text stays behind and that the same text gives
    // the same pixels again.
    EXPECT_EQ(CountInk(Render(), kX0, kY0, kX1, kY1).inside, narrow);
}

TEST_F(DrawFixture, AlignmentPutsTheTextAtItsSide) {
    auto* label = AddLabel("Hi", {600, 200}, 60);
    auto inkColumns = [&](int& first, int& last) {
        auto b = Render();
        // Starting values that any ink replaces. A blank picture leaves 540 and -1, which fail
        // both the left and the right check.
        first = b.width, last = -1;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (!IsBackground(b, x, y)) first = std::min(first, x), last = std::max(last, x);
    };
    int first, last;
    label->alignment = engine::TextAnchor::MiddleLeft;
    inkColumns(first, last);
    EXPECT_LT(first - kX0, 8);
    label->alignment = engine::TextAnchor::MiddleRight;
    inkColumns(first, last);
    // kX1 is one past the last column, so the rightmost column of the label is 419.
    EXPECT_LT(kX1 - 1 - last, 8);
    label->alignment = engine::TextAnchor::MiddleCenter;
    inkColumns(first, last);
    EXPECT_NEAR((first + last) / 2.0, (kX0 + kX1) / 2.0, 4);
}

TEST_F(DrawFixture, AnOutlineRingsTheTextInItsColourAndGrowsWithTheText) {
    auto* label = AddLabel("Try Again!", {600, 200}, 80);
    auto inkBox = [&](const engine::draw::Bitmap& b, int box[4]) {
        // Left, top, right and bottom, all inclusive, starting inside out so that the first ink
        // pixel sets all four.
        box[0] = b.width, box[1] = b.height, box[2] = -1, box[3] = -1;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (!IsBackground(b, x, y))
                    box[0] = std::min(box[0], x), box[1] = std::min(box[1], y), box[2] = std::max(box[2], x),
                    box[3] = std::max(box[3], y);
    };
    auto countOf = [&](const engine::draw::Bitmap& b, Rgba colour) {
        int n = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) n += At(b, x, y) == colour;
        return n;
    };
    int plain[4];
    // Measured before the outline is added, as the baseline for the growth on each side.
    inkBox(Render(), plain);
    auto* outline = label->object().AddComponent<engine::TextOutline>();
    outline->effectColor = kBlue;
    outline->width = 8;  // 4 pixels on this half-size screen
    auto b = Render();
    int ringed[4];
    inkBox(b, ringed);
    EXPECT_NEAR(plain[0] - ringed[0], 4, 1);
    EXPECT_NEAR(plain[1] - ringed[1], 4, 1);
    EXPECT_NEAR(ringed[2] - plain[2], 4, 1);
    EXPECT_NEAR(ringed[3] - plain[3], 4, 1);
    const int blue = countOf(b, kBluePx);
    EXPECT_GT(blue, 1000) << "the ring is solid in its colour";
    EXPECT_GT(countOf(b, Rgba{255, 255, 255, 255}), 500) << "the text itself stays on top";
    // A text shown larger has a wider ring.
    label->object().rect().localScale = {1.5f, 1.5f, 1.5f};
    inkBox(Render(), ringed);
    // The outline is switched off with the scale kept, so the plain box is measured again at the
    // larger size. The ring alone makes the difference: 8 units times 1.5, halved by the screen,
    // is 6 pixels.
    outline->SetEnabled(false);
    inkBox(Render(), plain);
    EXPECT_NEAR(plain[0] - ringed[0], 6, 1);
}

// A package may leave the game's own font out for the system's copy; any other system
// falls back to the game's copy, and so does one whose system copy is damaged.
TEST(FontFiles, TheFirstReadableFileIsUsedAndOnlyWhenNoneReadsIsItAnError) {
    const std::string bundled = std::string(LEXIDECK_TEST_ASSETS) + "/" + engine::draw::FrameDrawer::kFontFile;
    TempDir dir;
    const std::string system = (dir.path / "Quicksand-Bold.ttf").string();
    const std::string damaged = (dir.path / "damaged.ttf").string();
    const std::string missing = (dir.path / "missing.ttf").string();
    // A real font under another path, so only the reported path tells which copy was chosen. The
    // missing file is never written.
    WriteAll(system, ReadAll(bundled));
    WriteAll(damaged, "not a font");
    struct Case {
        std::vector<std::string> files;
        std::string chosen;  // empty: none loads
    } cases[] = {
        {{system, bundled}, system},
        {{missing, bundled}, bundled},
        {{damaged, bundled}, bundled},
        {{bundled}, bundled},
        {{missing, damaged}, ""},
    };
    for (const Case& c : cases) {
        // A new store and font for each case, so a font loaded earlier cannot pass for this one's.
        engine::draw::TextureStore textures(LEXIDECK_TEST_ASSETS);
        engine::draw::Font font(textures);
        engine::RecordingLog log;
        EXPECT_EQ(font.LoadFirst(c.files, &log), !c.chosen.empty()) << c.files.front();
        EXPECT_EQ(font.Path(), c.chosen);
        if (c.chosen.empty()) {
            // Two files fail here but a single error is logged, and it names the last one tried.
            ASSERT_EQ(log.errors.size(), 1u);
            EXPECT_NE(log.errors[0].find(c.files.back()), std::string::npos) << log.errors[0];
        } else {
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        }
    }
    // The drawer asks for the system's copy first, where the build names one, and always ends
    // with the assets' own.
    auto files = engine::draw::FrameDrawer::FontFiles("A");
    EXPECT_EQ(files.back(), std::string("A/") + engine::draw::FrameDrawer::kFontFile);
    // An empty name starts with the terminating zero, and then the list holds the assets' copy
    // alone.
    EXPECT_EQ(files.size(), *engine::draw::FrameDrawer::kSystemFontFile ? 2u : 1u);
    if (files.size() == 2) {
        EXPECT_EQ(files.front(), engine::draw::FrameDrawer::kSystemFontFile);
    }
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes) {
    using engine::draw::DecodeUtf8;
    // One, two, three and four byte sequences, the last giving a code point beyond 16 bits.
    EXPECT_EQ(DecodeUtf8("Aé€😀"), (std::vector<uint32_t>{'A', 0xE9, 0x20AC, 0x1F600}));
    // The literal is split because a hex escape takes every hex digit after it, and b is one.
    EXPECT_EQ(DecodeUtf8("a\xFF" "b"), (std::vector<uint32_t>{'a', 0xFFFD, 'b'}));
    EXPECT_EQ(DecodeUtf8("\xE2\x82"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));  // cut short
    // The lead byte lacks its continuation, so it alone is replaced and the bracket after it is
    // still decoded.
    EXPECT_EQ(DecodeUtf8("\xC3(x"), (std::vector<uint32_t>{0xFFFD, '(', 'x'}));
}

TEST(TextLayout, BreaksAtSpacesAndHonoursNewLines) {
    engine::draw::TextureStore textures(LEXIDECK_TEST_ASSETS);
    engine::draw::Font font(textures);
    ASSERT_TRUE(font.Load(std::string(LEXIDECK_TEST_ASSETS) + "/" + engine::draw::FrameDrawer::kFontFile, nullptr));
    engine::draw::TextStyle style;
    style.fontSize = 50;
    auto lines = [&](const std::string& text, float width) {
        return engine::draw::LayOutText(font, text, style, {0, 0, width, 1000}).lineCount;
    };
    EXPECT_EQ(lines("one two three", 2000), 1);
    // At 5000 units wide these short texts stay on one line, so this is their natural width.
    auto width = [&](const std::string& text) {
        return engine::draw::LayOutText(font, text, style, {0, 0, 5000, 1000}).width;
    };
    float widestWord = std::max({width("one"), width("two"), width("three")});
    // Makes sure the next check means something: the line has room for the widest word but not for
    // the first two together, so each word must take its own line.
    ASSERT_GT(width("one two"), widestWord + 1);
    EXPECT_EQ(lines("one two three", widestWord + 1), 3);
    EXPECT_EQ(lines("one\ntwo", 2000), 2);
    EXPECT_EQ(lines("", 2000), 1);
    // A word wider than the line is broken at its letters rather than left sticking out.
    auto layout = engine::draw::LayOutText(font, "Supercalifragilistic", style, {0, 0, 150, 1000});
    EXPECT_GT(layout.lineCount, 2);
    // Half a unit of slack over the 150 allowed.
    EXPECT_LE(layout.width, 150.5f);
    // Best fit shrinks only as far as needed, never below the minimum.
    style.bestFit = true;
    // Both helpers above hold this style by reference, so best fit is turned on only after their
    // last use.
    style.minFontSize = 20;
    auto fitted = engine::draw::LayOutText(font, "one two three four five", style, {0, 0, 300, 70});
    EXPECT_LT(fitted.fontSize, 50);
    EXPECT_GE(fitted.fontSize, 20);
    auto roomy = engine::draw::LayOutText(font, "one", style, {0, 0, 300, 70});
    // Text that already fits keeps the asked size: best fit does not enlarge it to fill the box.
    EXPECT_EQ(roomy.fontSize, 50);
}

TEST(GlyphAtlas, SizesShareGlyphsAndSmallTextKeepsItsSize) {
    using engine::draw::Font;
    EXPECT_EQ(Font::RasterSize(12), 12);
    EXPECT_GE(Font::RasterSize(100), 100);  // rounded up: drawn smaller, not blown up
    EXPECT_LE(Font::RasterSize(100), 110);
    // Nearby sizes land on the same raster size, which is what lets them share glyphs.
    EXPECT_EQ(Font::RasterSize(100), Font::RasterSize(99.5f));
    // Raster sizes stop at 256, so larger text is drawn from glyphs scaled up.
    EXPECT_EQ(Font::RasterSize(5000), 256);
}

}  // namespace
}  // namespace drawtest
