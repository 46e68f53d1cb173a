#include "drawing/AxisQuad.h"

#include <algorithm>
#include <cmath>

namespace engine::draw {

namespace {

constexpr float kPositionSlack = 1e-3f;  // of a pixel
constexpr float kTexSlack = 1e-6f;

bool Near(float a, float b, float slack) { return std::abs(a - b) <= slack; }
bool SameColour(const DrawVertex& p, const DrawVertex& q) {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}

// Corners in order round the rectangle, the first and second on one upright edge.
bool UprightWithTexture(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
    return Near(a.x, b.x, kPositionSlack) && Near(c.x, d.x, kPositionSlack) && Near(a.y, d.y, kPositionSlack) &&
           Near(b.y, c.y, kPositionSlack) && Near(a.u, b.u, kTexSlack) && Near(c.u, d.u, kTexSlack) &&
           Near(a.v, d.v, kTexSlack) && Near(b.v, c.v, kTexSlack);
}

}  // namespace

bool FindAxisQuad(const DrawList& list, size_t first, size_t end, AxisQuad& out) {
    if (first + 6 > end) return false;
    const int* idx = list.indices.data() + first;
    if (idx[3] != idx[0] || idx[4] != idx[2]) return false;
    const DrawVertex& a = list.vertices[static_cast<size_t>(idx[0])];
    const DrawVertex& b = list.vertices[static_cast<size_t>(idx[1])];
    const DrawVertex& c = list.vertices[static_cast<size_t>(idx[2])];
    const DrawVertex& d = list.vertices[static_cast<size_t>(idx[5])];
    if (!SameColour(a, b) || !SameColour(a, c) || !SameColour(a, d)) return false;
    // a and c are opposite corners; b shares an upright edge with a, or a level one.
    if (!UprightWithTexture(a, b, c, d) && !UprightWithTexture(b, c, d, a)) return false;
    const bool aLeft = a.x < c.x, aTop = a.y < c.y;
    out.left = std::min(a.x, c.x);
    out.right = std::max(a.x, c.x);
    out.top = std::min(a.y, c.y);
    out.bottom = std::max(a.y, c.y);
    out.uLeft = aLeft ? a.u : c.u;
    out.uRight = aLeft ? c.u : a.u;
    out.vTop = aTop ? a.v : c.v;
    out.vBottom = aTop ? c.v : a.v;
    out.r = a.r;
    out.g = a.g;
    out.b = a.b;
    out.a = a.a;
    // A pixel is covered when its centre is, as the triangles would have it.
    out.x0 = static_cast<int>(std::ceil(out.left - 0.5f));
    out.x1 = static_cast<int>(std::ceil(out.right - 0.5f));
    out.y0 = static_cast<int>(std::ceil(out.top - 0.5f));
    out.y1 = static_cast<int>(std::ceil(out.bottom - 0.5f));
    return true;
}

}  // namespace engine::draw
