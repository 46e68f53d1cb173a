/*
 * Checks the software rasteriser, the halved texture copies, the sound mixer and the game's
 * synthesised clips, mostly on inputs plain enough for the right answer to be worked out by hand.
 * The raster tests draw one quad over black through a shared helper and read pixels back. The
 * mixer tests play clips of one constant value, so sounding frames can be counted and sums
 * bounded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/DrawList.h"
#include "content/GameSounds.h"
#include "sound/Mixer.h"
#include "drawing/SoftwareRaster.h"
#include "drawing/TextureStore.h"

namespace {

using engine::draw::Bitmap;
using engine::draw::DrawList;
using engine::draw::DrawVertex;

// A white quad from (x0, y0) to (x1, y1), rows from the top, rasterised over black on a
// square screen.
Bitmap RasterizeWhiteQuad(int screen, float x0, float y0, float x1, float y1, uint8_t alpha,
                          engine::draw::ClipRect clip) {
    engine::draw::TextureStore textures(LEXIDECK_TEST_ASSETS);
    DrawList list;
    list.Clear(screen, screen);
    auto v = [&](float x, float y) { return DrawVertex{x, y, 0, 0, 255, 255, 255, alpha}; };
    list.AddQuad(v(x0, y1), v(x0, y0), v(x1, y0), v(x1, y1), engine::draw::TextureStore::kWhite, clip);
    Bitmap b(screen, screen, 0x000000FF);
    engine::draw::Rasterize(list, textures, b);
    return b;
}

// The rasteriser the drawing tests look through must itself be exact: two triangles of a
// see-through quad cover each pixel once, so the shared diagonal shows no seam.
TEST(SoftwareRaster, TranslucentQuadHasNoSeamOnItsDiagonal) {
    Bitmap b = RasterizeWhiteQuad(64, 8, 8, 56, 56, 128, {0, 0, 64, 64});
    // One blend of white at alpha 128 over black gives 128. A pixel drawn by both triangles would
    // come to about 192 and one drawn by neither would stay 0, so the loop below holds each inside
    // pixel to this value.
    int value = b.At(10, 10)[0];
    EXPECT_NEAR(value, 128, 1);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool inside = x >= 8 && x < 56 && y >= 8 && y < 56;
            ASSERT_EQ(b.At(x, y)[0], inside ? value : 0) << x << "," << y;
        }
}

TEST(SoftwareRaster, ClipRectangleLimitsTheBatch) {
    // The clip is x, y, width and height, so it spans columns and rows 4 to 11: 12 is the first
    // pixel past it and 3 the last before it.
    Bitmap b = RasterizeWhiteQuad(32, 0, 0, 32, 32, 255, {4, 4, 8, 8});
    EXPECT_EQ(b.At(5, 5)[0], 255);
    EXPECT_EQ(b.At(12, 12)[0], 0);
    EXPECT_EQ(b.At(3, 5)[0], 0);
}

TEST(TextureStore, SmallerCopiesKeepColourAndEdges) {
    engine::draw::Texture t;
    t.width = t.height = 4;
    t.rgba.assign(4 * 4 * 4, 0);
    for (int i = 0; i < 16; ++i) {
        bool opaque = (i % 4) < 2;  // left half opaque red, right half clear
        t.rgba[i * 4 + 0] = 255;
        t.rgba[i * 4 + 3] = opaque ? 255 : 0;
    }
    engine::draw::BleedEdges(4, 4, t.rgba);
    auto half = engine::draw::HalfSize(t);
    ASSERT_EQ(half.width, 2);
    EXPECT_EQ(half.rgba[0], 255);  // red stays red, not darkened by the clear texels
    EXPECT_EQ(half.rgba[3], 255);
    EXPECT_EQ(half.rgba[4 + 3], 0);
}

TEST(Mixer, PitchResamplesAndFinishedVoicesLeave) {
    engine::sound::Mixer mixer(1000);
    mixer.masterVolume = 1;
    // Each sample is the same non-zero value, so counting non-zero frames measures how long the
    // voice lasts.
    mixer.AddClip("tone", std::vector<float>(100, 0.25f), 1000);
    EXPECT_FALSE(mixer.Play("nothing", 1, 1));
    auto playedFrames = [&](float pitch) {
        EXPECT_TRUE(mixer.Play("tone", pitch, 1));
        // 400 frames outlast the slowest run, about 200 frames at half pitch, so the voice ends
        // within this one call and cannot leak into the next count.
        std::vector<float> out(400 * 2);
        mixer.Mix(out.data(), 400, 2);
        EXPECT_EQ(mixer.ActiveVoices(), 0);
        EXPECT_FLOAT_EQ(out[0], 0.25f);
        EXPECT_FLOAT_EQ(out[1], 0.25f);  // both channels
        int frames = 0;
        for (int f = 0; f < 400; ++f) frames += out[f * 2] != 0;
        return frames;
    };
    EXPECT_NEAR(playedFrames(1.0f), 100, 1);
    EXPECT_NEAR(playedFrames(2.0f), 50, 1);  // an octave up plays in half the time
    EXPECT_NEAR(playedFrames(0.5f), 200, 2);
}

TEST(Mixer, ManyVoicesStayBoundedAndQuietAtFullLoad) {
    engine::sound::Mixer mixer(1000);
    mixer.AddClip("loud", std::vector<float>(1000, 0.5f), 1000);
    for (int i = 0; i < 100; ++i) mixer.Play("loud", 1, 1);
    EXPECT_EQ(mixer.ActiveVoices(), engine::sound::Mixer::kMaxVoices);
    std::vector<float> out(10);
    mixer.Mix(out.data(), 10, 1);
    // At full volume three voices of 0.5 would already add up to 1.5, beyond the bound.
    for (float s : out) EXPECT_LE(std::abs(s), 1.0f);
}

TEST(GameSounds, EveryClipIsShortSoftAndClickFree) {
    auto clips = SynthesizeGameSounds(48000);
    for (const std::string& name : GameSoundNames()) {
        // Checked before the lookup below, because operator[] would insert an empty clip for a
        // missing name.
        ASSERT_TRUE(clips.count(name)) << name;
        const auto& s = clips[name];
        ASSERT_FALSE(s.empty()) << name;
        // 72000 samples, which is one and a half seconds at 48000 a second.
        EXPECT_LT(s.size(), 48000u * 3 / 2) << name << " is long";
        float peak = 0;
        for (float x : s) peak = std::max(peak, std::abs(x));
        EXPECT_GT(peak, 0.05f) << name << " is silent";
        EXPECT_LT(peak, 0.5f) << name << " is loud";
        EXPECT_LT(std::abs(s.front()), 0.01f) << name << " starts with a click";
        EXPECT_LT(std::abs(s.back()), 0.01f) << name << " ends with a click";
    }
}

}  // namespace
