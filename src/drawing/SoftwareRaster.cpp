/*
 * Fills the triangles of a draw list on the CPU, one pixel at a time. Rasterize walks the batches
 * in list order, so later ones paint over earlier ones, and hands each index triple to Triangle
 * with the batch's texture and clip. Triangle decides coverage in whole numbers, then interpolates
 * texture coordinates and colour as floats and passes the product to Blend. The bitmap is the only
 * thing changed.
 */
#include "drawing/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

#include "drawing/TextureStore.h"

namespace engine::draw {

// The fill is packed with red in the top byte and alpha in the lowest, so 0x000000FF is opaque
// black.
Bitmap::Bitmap(int w, int h, uint32_t rgbaFill) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = uint8_t(rgbaFill >> 24);
        rgba[i + 1] = uint8_t(rgbaFill >> 16);
        rgba[i + 2] = uint8_t(rgbaFill >> 8);
        rgba[i + 3] = uint8_t(rgbaFill);
    }
}

namespace {

// Positions are snapped to 1/256 of a pixel and edges evaluated in whole numbers, as GPUs
// do, so the two triangles of a shared edge see exactly the same edge.
constexpr int64_t kSub = 256;
struct Snapped {
    int64_t x, y;
};
Snapped Snap(const DrawVertex& v) { return {std::llround(v.x * kSub), std::llround(v.y * kSub)}; }
// Twice the signed area of a, b and the point: zero on the line through a and b, with the sign
// telling the side.
int64_t Edge(Snapped a, Snapped b, int64_t px, int64_t py) { return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x); }

// Of two triangles sharing an edge, a pixel centre right on it goes to one only.
bool OwnsTies(Snapped a, Snapped b) {
    // Once Triangle has made the windings agree, neighbours walk their shared edge in opposite
    // directions. Reversing dx and dy flips this answer, so exactly one of the two owns the edge.
    int64_t dx = b.x - a.x, dy = b.y - a.y;
    return dy > 0 || (dy == 0 && dx < 0);
}

void Blend(uint8_t* dst, const float src[4]) {
    float a = src[3];
    // White at alpha 0.5 over opaque black gives lround(127.5) = 128 per colour, and alpha stays
    // 255.
    for (int c = 0; c < 3; ++c) dst[c] = uint8_t(std::lround(src[c] * 255 * a + dst[c] * (1 - a)));
    dst[3] = uint8_t(std::lround(a * 255 + dst[3] * (1 - a)));
}

void Triangle(DrawVertex v0, DrawVertex v1, DrawVertex v2, const Texture& tex, const ClipRect& clip, Bitmap& target) {
    Snapped s0 = Snap(v0), s1 = Snap(v1), s2 = Snap(v2);
    int64_t area = Edge(s0, s1, s2.x, s2.y);
    if (area == 0) return;
    // The inside test below expects positive weights. Vertices and snapped positions are swapped
    // together so each weight still belongs to its own vertex.
    if (area < 0) {
        std::swap(v1, v2);
        std::swap(s1, s2);
        area = -area;
    }
    int x0 = std::max({clip.x, 0, int(std::floor(std::min({v0.x, v1.x, v2.x})))});
    int y0 = std::max({clip.y, 0, int(std::floor(std::min({v0.y, v1.y, v2.y})))});
    int x1 = std::min({clip.x + clip.w, target.width, int(std::ceil(std::max({v0.x, v1.x, v2.x}))) + 1});
    int y1 = std::min({clip.y + clip.h, target.height, int(std::ceil(std::max({v0.y, v1.y, v2.y}))) + 1});
    bool tie0 = OwnsTies(s1, s2), tie1 = OwnsTies(s2, s0), tie2 = OwnsTies(s0, s1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int64_t px = x * kSub + kSub / 2, py = y * kSub + kSub / 2;
            int64_t w0 = Edge(s1, s2, px, py), w1 = Edge(s2, s0, px, py), w2 = Edge(s0, s1, px, py);
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            if ((w0 == 0 && !tie0) || (w1 == 0 && !tie1) || (w2 == 0 && !tie2)) continue;
            // The three weights add up to area, so these fractions add up to 1.
            float b0 = float(w0) / float(area), b1 = float(w1) / float(area), b2 = float(w2) / float(area);
            float u = b0 * v0.u + b1 * v1.u + b2 * v2.u, v = b0 * v0.v + b1 * v1.v + b2 * v2.v;
            // A coordinate of exactly 1 would land one past the last texel; clamping also repeats
            // the border texel for anything outside 0 to 1.
            int tx = std::clamp(int(std::floor(u * tex.width)), 0, tex.width - 1);
            int ty = std::clamp(int(std::floor(v * tex.height)), 0, tex.height - 1);
            const uint8_t* texel = &tex.rgba[(static_cast<size_t>(ty) * tex.width + tx) * 4];
            float src[4] = {
                texel[0] / 255.0f * (b0 * v0.r + b1 * v1.r + b2 * v2.r) / 255.0f,
                texel[1] / 255.0f * (b0 * v0.g + b1 * v1.g + b2 * v2.g) / 255.0f,
                texel[2] / 255.0f * (b0 * v0.b + b1 * v1.b + b2 * v2.b) / 255.0f,
                texel[3] / 255.0f * (b0 * v0.a + b1 * v1.a + b2 * v2.a) / 255.0f,
            };
            if (src[3] <= 0) continue;
            Blend(target.At(x, y), src);
        }
    }
}

}  // namespace

void Rasterize(const DrawList& list, const TextureStore& textures, Bitmap& target) {
    for (const DrawBatch& batch : list.batches) {
        const Texture& tex = textures.Get(batch.texture);
        for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            Triangle(list.vertices[list.indices[i]], list.vertices[list.indices[i + 1]],
                     list.vertices[list.indices[i + 2]], tex, batch.clip, target);
        }
    }
}

}  // namespace engine::draw
