#pragma once
#include <cstddef>
#include <cstdint>

#include "drawing/DrawList.h"

namespace engine::draw {

// Two triangles of a draw list that make an upright rectangle, with the texture upright in
// it and one colour: what a back end can draw as a plain copy of pixels or a filled box
// rather than as triangles.
struct AxisQuad {
    float left = 0, top = 0, right = 0, bottom = 0;     // screen, y down
    float uLeft = 0, vTop = 0, uRight = 0, vBottom = 0;  // texture coordinates at those edges
    uint8_t r = 255, g = 255, b = 255, a = 255;
    // The pixels whose centres it covers: [x0, x1) by [y0, y1).
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int PixelWidth() const { return x1 - x0; }
    int PixelHeight() const { return y1 - y0; }
};

// Whether the six indices from `first` (of a batch) are a quad's triangles a-b-c and a-c-d
// that form such a rectangle; fills `out` when they do. Anything turned, sheared or
// shaded across is left to the triangles.
bool FindAxisQuad(const DrawList& list, size_t first, size_t end, AxisQuad& out);

}  // namespace engine::draw
