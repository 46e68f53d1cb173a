/*
 * Gathers triangles into shared vertex and index arrays and divides the indices into batches, each
 * a run with one texture and one clip. Begin has to come before AddTriangle, which counts into the
 * last batch.
 */
#include "platform/draw/DrawList.h"

namespace engine::draw {

void DrawList::Clear(int screenWidth, int screenHeight) {
    width = screenWidth;
    height = screenHeight;
    vertices.clear();
    indices.clear();
    batches.clear();
}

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
    // With base 8 the corners are 8 to 11 and the triangles 8, 9, 10 and 8, 10, 11, sharing the
    // edge from a to c.
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

}  // namespace engine::draw
