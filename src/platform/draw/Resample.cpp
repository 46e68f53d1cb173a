#include "platform/draw/Resample.h"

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
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            // Colour weighted by alpha, plus a little so clear texels keep their bled colour.
            float sum[4] = {0, 0, 0, 0}, weight = 0;
            for (int sy = 0; sy < ay.samples; ++sy) {
                int y0, y1;
                float wy;
                ay.Taps(ay.At(j, sy), y0, y1, wy);
                for (int sx = 0; sx < ax.samples; ++sx) {
                    int x0, x1;
                    float wx;
                    ax.Taps(ax.At(i, sx), x0, x1, wx);
                    const uint8_t* taps[4] = {texel(x0, y0), texel(x1, y0), texel(x0, y1), texel(x1, y1)};
                    const float tw[4] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
                    for (int t = 0; t < 4; ++t) {
                        float w = tw[t] * (taps[t][3] / 255.0f + 1e-3f);
                        for (int c = 0; c < 3; ++c) sum[c] += taps[t][c] * w;
                        sum[3] += taps[t][3] * tw[t];
                        weight += w;
                    }
                }
            }
            const float n = static_cast<float>(ax.samples * ay.samples);
            uint8_t* q = &out[(static_cast<size_t>(j) * width + i) * 4];
            for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>(std::clamp(sum[c] / weight + 0.5f, 0.0f, 255.0f));
            q[3] = static_cast<uint8_t>(std::clamp(sum[3] / n + 0.5f, 0.0f, 255.0f));
        }
    }
    return out;
}

}  // namespace engine::draw
