#include "drawing/Resample.h"

#include <algorithm>
#include <cmath>

namespace engine::draw {

namespace {

// One axis of the region in texel units: where each output pixel's samples fall.
struct Axis {
    float start = 0, step = 0;  // texel position of the region's first edge, texels per output pixel
    float lo = 0, hi = 0;       // sample positions stay within the region's texels
    int first = 0, last = 0;    // texels that may be read
    int samples = 1;            // per output pixel, enough to cover a shrink

    Axis(float edgeA, float edgeB, int outSize, int texSize) {
        start = edgeA;
        step = (edgeB - edgeA) / static_cast<float>(outSize);
        float a = std::min(edgeA, edgeB), b = std::max(edgeA, edgeB);
        lo = a + 0.5f;
        hi = b - 0.5f;
        if (lo > hi) lo = hi = (a + b) / 2;
        first = std::clamp(static_cast<int>(std::floor(a)), 0, texSize - 1);
        last = std::clamp(static_cast<int>(std::ceil(b)) - 1, first, texSize - 1);
        samples = std::max(1, static_cast<int>(std::ceil(std::abs(step) - 1e-3f)));
    }
    // One texel a pixel, pixel centres on texel centres: each pixel is one texel as it is.
    bool OneToOne() const {
        return samples == 1 && std::abs(std::abs(step) - 1) < 1e-4f && std::abs(start - std::round(start)) < 1e-3f;
    }
    int TexelOf(int pixel) const { return std::clamp(static_cast<int>(std::floor(At(pixel, 0))), first, last); }
    float At(int pixel, int sample) const {
        float p = start + step * (static_cast<float>(pixel) + (static_cast<float>(sample) + 0.5f) / samples);
        return std::clamp(p, lo, hi);
    }
    // The two texels around a position and the weight of the second.
    void Taps(float p, int& t0, int& t1, float& w) const {
        float c = p - 0.5f;
        float f = std::floor(c);
        w = c - f;
        t0 = std::clamp(static_cast<int>(f), first, last);
        t1 = std::clamp(static_cast<int>(f) + 1, first, last);
    }
};

}  // namespace

std::vector<uint8_t> ResampleRegion(const Texture& source, float uLeft, float vTop, float uRight, float vBottom,
                                    int width, int height) {
    std::vector<uint8_t> out(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4);
    if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) return out;
    const Axis ax(uLeft * source.width, uRight * source.width, width, source.width);
    const Axis ay(vTop * source.height, vBottom * source.height, height, source.height);
    auto texel = [&](int x, int y) { return &source.rgba[(static_cast<size_t>(y) * source.width + x) * 4]; };
    if (ax.OneToOne() && ay.OneToOne()) {
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i)
                std::copy_n(texel(ax.TexelOf(i), ay.TexelOf(j)), 4, &out[(static_cast<size_t>(j) * width + i) * 4]);
        return out;
    }
    // The taps of every column's samples, worked out once for all rows.
    struct Tap {
        int t0, t1;
        float w;
    };
    std::vector<Tap> columns(static_cast<size_t>(width) * ax.samples);
    for (int i = 0; i < width; ++i)
        for (int sx = 0; sx < ax.samples; ++sx) {
            Tap& t = columns[static_cast<size_t>(i) * ax.samples + sx];
            ax.Taps(ax.At(i, sx), t.t0, t.t1, t.w);
        }
    const float n = static_cast<float>(ax.samples * ay.samples);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            // Colour weighted by alpha, plus a little so clear texels keep their bled colour.
            float sum[4] = {0, 0, 0, 0}, weight = 0;
            for (int sy = 0; sy < ay.samples; ++sy) {
                int y0, y1;
                float wy;
                ay.Taps(ay.At(j, sy), y0, y1, wy);
                for (int sx = 0; sx < ax.samples; ++sx) {
                    const Tap& c = columns[static_cast<size_t>(i) * ax.samples + sx];
                    const uint8_t* taps[4] = {texel(c.t0, y0), texel(c.t1, y0), texel(c.t0, y1), texel(c.t1, y1)};
                    const float tw[4] = {(1 - c.w) * (1 - wy), c.w * (1 - wy), (1 - c.w) * wy, c.w * wy};
                    for (int t = 0; t < 4; ++t) {
                        float w = tw[t] * (taps[t][3] / 255.0f + 1e-3f);
                        for (int k = 0; k < 3; ++k) sum[k] += taps[t][k] * w;
                        sum[3] += taps[t][3] * tw[t];
                        weight += w;
                    }
                }
            }
            uint8_t* q = &out[(static_cast<size_t>(j) * width + i) * 4];
            for (int k = 0; k < 3; ++k) q[k] = static_cast<uint8_t>(std::clamp(sum[k] / weight + 0.5f, 0.0f, 255.0f));
            q[3] = static_cast<uint8_t>(std::clamp(sum[3] / n + 0.5f, 0.0f, 255.0f));
        }
    }
    return out;
}

}  // namespace engine::draw
