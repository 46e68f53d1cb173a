// What a pixel-copying back end takes from a draw list: which quads it may draw as upright
// boxes, which pixels they cover, and pictures remade at their drawn size.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/AxisQuad.h"
#include "drawing/Resample.h"

namespace {

using engine::draw::AxisQuad;
using engine::draw::DrawList;
using engine::draw::DrawVertex;

DrawVertex V(float x, float y, float u, float v, uint8_t a = 255) { return {x, y, u, v, 255, 255, 255, a}; }

// A quad in the order pictures are emitted: bottom left, top left, top right, bottom right.
DrawList Quad(float left, float top, float right, float bottom, float turn = 0, uint8_t lastAlpha = 255) {
    DrawList list;
    list.Clear(100, 100);
    float cx = (left + right) / 2, cy = (top + bottom) / 2;
    auto at = [&](float x, float y, float u, float v, uint8_t a) {
        float dx = x - cx, dy = y - cy;
        return V(cx + dx * std::cos(turn) - dy * std::sin(turn), cy + dx * std::sin(turn) + dy * std::cos(turn), u, v, a);
    };
    list.AddQuad(at(left, bottom, 0, 1, 255), at(left, top, 0, 0, 255), at(right, top, 1, 0, 255),
                 at(right, bottom, 1, 1, lastAlpha), 1, {0, 0, 100, 100});
    return list;
}

TEST(UprightQuad, IsFoundOnlyWhenUprightAndOfOneColour) {
    struct Case {
        const char* what;
        DrawList list;
        bool found;
    } cases[] = {
        {"upright", Quad(10, 20, 30, 50), true},
        {"turned a little", Quad(10, 20, 30, 50, 0.05f), false},
        {"turned a quarter", Quad(10, 20, 30, 50, 1.5707964f), false},
        {"shaded across", Quad(10, 20, 30, 50, 0, 128), false},
    };
    for (Case& c : cases) {
        AxisQuad q;
        EXPECT_EQ(engine::draw::FindAxisQuad(c.list, 0, c.list.indices.size(), q), c.found) << c.what;
    }
    // Two triangles that do not share the quad's diagonal are not a quad either.
    DrawList fan = Quad(10, 20, 30, 50);
    fan.indices[3] = fan.indices[1];
    AxisQuad q;
    EXPECT_FALSE(engine::draw::FindAxisQuad(fan, 0, fan.indices.size(), q));
    // Nor is a lone triangle at the end of a batch.
    EXPECT_FALSE(engine::draw::FindAxisQuad(fan, 3, fan.indices.size(), q));
}

TEST(UprightQuad, CoversThePixelsWhoseCentresItCoversWithTheTextureTheRightWayUp) {
    DrawList list = Quad(10.4f, 20.6f, 30.5f, 49.49f);
    AxisQuad q;
    ASSERT_TRUE(engine::draw::FindAxisQuad(list, 0, list.indices.size(), q));
    EXPECT_EQ(q.x0, 10);  // centre 10.5 is inside 10.4
    EXPECT_EQ(q.x1, 30);  // centre 30.5 is on the right edge: not covered
    EXPECT_EQ(q.y0, 21);  // centre 20.5 is above 20.6
    EXPECT_EQ(q.y1, 49);  // centre 49.5 is below 49.49
    EXPECT_EQ(q.uLeft, 0);
    EXPECT_EQ(q.uRight, 1);
    EXPECT_EQ(q.vTop, 0);
    EXPECT_EQ(q.vBottom, 1);
    // Turned half round it is still upright, with the picture upside down and mirrored.
    DrawList half = Quad(10, 20, 30, 50, 3.14159265f);
    ASSERT_TRUE(engine::draw::FindAxisQuad(half, 0, half.indices.size(), q));
    EXPECT_EQ(q.uLeft, 1);
    EXPECT_EQ(q.vTop, 1);
}

engine::draw::Texture Texture(int w, int h, std::vector<uint8_t> rgba) {
    engine::draw::Texture t;
    t.width = w;
    t.height = h;
    t.rgba = std::move(rgba);
    return t;
}

TEST(Resample, CopiesOneToOneMirrorsAndAveragesWithoutReadingPastTheRegion) {
    // Four grey levels in a row, then a red column the regions below leave out.
    const engine::draw::Texture t = Texture(5, 1, {0,  0,  0,  255, 80, 80, 80, 255, 160, 160, 160, 255,
                                                   240, 240, 240, 255, 255, 0, 0, 255});
    auto greys = [](const std::vector<uint8_t>& rgba) {
        std::vector<int> out;
        for (size_t i = 0; i < rgba.size(); i += 4) out.push_back(rgba[i]);
        return out;
    };
    const float four = 4.0f / 5.0f;
    EXPECT_EQ(greys(engine::draw::ResampleRegion(t, 0, 0, four, 1, 4, 1)), (std::vector<int>{0, 80, 160, 240}));
    EXPECT_EQ(greys(engine::draw::ResampleRegion(t, four, 0, 0, 1, 4, 1)), (std::vector<int>{240, 160, 80, 0}));
    EXPECT_EQ(greys(engine::draw::ResampleRegion(t, 0, 0, four, 1, 2, 1)), (std::vector<int>{40, 200}));
    // Drawn larger, the last pixel stays the region's last grey, not the red beside it.
    std::vector<uint8_t> wide = engine::draw::ResampleRegion(t, 0, 0, four, 1, 8, 1);
    EXPECT_EQ(wide[7 * 4 + 0], 240);
    EXPECT_EQ(wide[7 * 4 + 1], 240);
}

}  // namespace
