#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/widgets/Image.h"

namespace engine::draw {

struct Picture;

// A corner of a picture's mesh in the rectangle's own space, with its texture coordinate
// (v runs down the picture: 0 is its top row).
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // triangles
    void AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1);  // p0 bottom left, p1 top right; uv0 at p0
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// The triangles an image covers in its rectangle's own space: simple or nine-sliced,
// cropped by a horizontal or vertical fill, or swept by a radial fill. A null picture
// means a plain colour.
Mesh BuildImageMesh(const Image& image, const Picture* picture, RectTransform::Box box);

// The box narrowed to the picture's aspect, centred, for images that keep their aspect.
RectTransform::Box FitAspect(RectTransform::Box box, float pictureWidth, float pictureHeight);

}  // namespace engine::draw
