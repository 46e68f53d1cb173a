/*
 * Gathers a frame's geometry into three arrays that lean on each other: batches name ranges of
 * indices, and indices name vertices. Begin opens or continues a batch and has to come before the
 * triangles that belong to it. TrianglesReaching reads the arrays back, picking one batch's
 * triangles near an area.
 */
#include "drawing/DrawList.h"

#include <algorithm>

namespace engine::draw {

void DrawList::Clear(int screenWidth, int screenHeight) {
    width = screenWidth;
    height = screenHeight;
    vertices.clear();
    indices.clear();
    batches.clear();
}

// Only the last batch is compared, so textures 1, 2, 1 give three batches; joining the first and
// third would change what covers what.
int DrawList::Begin(int texture, ClipRect clip) {
    if (batches.empty() || batches.back().texture != texture || !(batches.back().clip == clip)) {
        DrawBatch b;
        b.texture = texture;
        b.clip = clip;
        b.firstIndex = static_cast<uint32_t>(indices.size());
        batches.push_back(b);
    }
    return static_cast<int>(vertices.size());
}

// Needs a batch already begun, since the count goes to the last one.
void DrawList::AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    batches.back().indexCount += 3;
}

void DrawList::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d,
                       int texture, ClipRect clip) {
    int base = Begin(texture, clip);
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    vertices.push_back(d);
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

void TrianglesReaching(const DrawList& list, const DrawBatch& batch, const ClipRect& area, std::vector<int>& out) {
    out.clear();
    const float x0 = float(area.x), y0 = float(area.y), x1 = float(area.x + area.w), y1 = float(area.y + area.h);
    for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
        const DrawVertex& a = list.vertices[static_cast<size_t>(list.indices[i])];
        const DrawVertex& b = list.vertices[static_cast<size_t>(list.indices[i + 1])];
        const DrawVertex& c = list.vertices[static_cast<size_t>(list.indices[i + 2])];
        // Compares bounding boxes, and touching counts as reaching: with x0 = 10, a triangle whose
        // rightmost corner is at 10 is kept.
        if (std::max({a.x, b.x, c.x}) < x0 || std::min({a.x, b.x, c.x}) > x1 || std::max({a.y, b.y, c.y}) < y0 ||
            std::min({a.y, b.y, c.y}) > y1)
            continue;
        out.insert(out.end(), {list.indices[i], list.indices[i + 1], list.indices[i + 2]});
    }
}

}  // namespace engine::draw
