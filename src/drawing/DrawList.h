#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::draw {

// One corner of a triangle, in screen pixels with the origin at the top left and y down,
// the way most back ends want it. Texture coordinates run 0 to 1 over the texture; the
// colour (straight alpha) multiplies the texel.
struct DrawVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Pixels a batch may touch, top left origin, y down.
struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ClipRect&) const = default;
};

// A run of indexed triangles sharing one texture and one clip rectangle.
struct DrawBatch {
    int texture = 0;
    ClipRect clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// Everything one frame draws, in order: later triangles cover earlier ones.
struct DrawList {
    int width = 0, height = 0;  // the screen in pixels
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawBatch> batches;

    void Clear(int screenWidth, int screenHeight);
    // Starts a new batch when the texture or the clip changes; returns the first vertex
    // index the caller's vertices will get.
    int Begin(int texture, ClipRect clip);
    void AddTriangle(int a, int b, int c);
    // Four corners in order (a quad is two triangles a-b-c and a-c-d).
    void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d, int texture,
                 ClipRect clip);
    size_t TriangleCount() const { return indices.size() / 3; }
};

// The batch's triangles that may cover a pixel of the area (a pixel is drawn when its
// centre is inside a triangle, so inside the box of its corners), their indices in order,
// into out.
void TrianglesReaching(const DrawList& list, const DrawBatch& batch, const ClipRect& area, std::vector<int>& out);

}  // namespace engine::draw
