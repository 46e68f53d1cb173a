/*
 * Keeps a copy of the draw list shown last and measures each new one against it. Compare grades
 * the largest difference, ShouldPresent turns the grade into a yes or no, and ChangedRegions finds
 * the rectangles to repaint. All of them depend on Presented being called with each list that goes
 * on screen. Before the first such call, and after Forget, Compare answers Fast and ChangedRegions
 * the whole screen.
 */
#include "drawing/PresentGate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::draw {

namespace {

bool SameBatches(const DrawList& a, const DrawList& b) {
    if (a.batches.size() != b.batches.size()) return false;
    for (size_t i = 0; i < a.batches.size(); ++i) {
        const DrawBatch& x = a.batches[i];
        const DrawBatch& y = b.batches[i];
        if (x.texture != y.texture || !(x.clip == y.clip) || x.firstIndex != y.firstIndex ||
            x.indexCount != y.indexCount)
            return false;
    }
    return true;
}

// Vertex contents are left out on purpose: equal counts and indices are what lets the callers pair
// vertex i of one list with vertex i of the other.
bool SameShapes(const DrawList& a, const DrawList& b) {
    return a.width == b.width && a.height == b.height && a.vertices.size() == b.vertices.size() &&
           a.indices == b.indices && SameBatches(a, b);
}

// The largest step in one channel, not their sum: red off by 5 and alpha off by 7 is a step of 7.
int ColourStep(const DrawVertex& a, const DrawVertex& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// Exact comparison, so the least movement counts as a difference; a coordinate that is not a
// number equals nothing and counts as changed too.
bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g && a.b == b.b &&
           a.a == b.a;
}

PresentGate::Change ChangeOf(const DrawVertex& a, const DrawVertex& b, float frames) {
    if (std::fabs(a.u - b.u) > PresentGate::kIdleTexel || std::fabs(a.v - b.v) > PresentGate::kIdleTexel)
        return PresentGate::Change::Fast;
    float moved = std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
    int step = ColourStep(a, b);
    // Only the fast limits grow with the frames passed. A move of 5 pixels is fast over one frame
    // (limit 3) but slow over five (limit 15).
    if (moved >= PresentGate::kFastPixels * frames || step >= PresentGate::kFastColourStep * frames)
        return PresentGate::Change::Fast;
    if (moved >= PresentGate::kIdlePixels || step >= PresentGate::kIdleColourStep) return PresentGate::Change::Slow;
    return PresentGate::Change::Slight;
}

}  // namespace

PresentGate::Change PresentGate::Compare(const DrawList& list, float frames) const {
    // A fraction of a frame would lower the fast limits below their values for a single frame.
    frames = std::max(frames, 1.0f);
    if (!_hasShown || !SameShapes(list, _shown)) return Change::Fast;
    Change change = Change::None;
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& now = list.vertices[i];
        const DrawVertex& then = _shown.vertices[i];
        if (SameVertex(now, then)) continue;
        // Relies on the order in which Change is declared, from None up to Fast.
        change = std::max(change, ChangeOf(now, then, frames));
        if (change == Change::Fast) break;
    }
    return change;
}

namespace {

struct Box {
    int x0, y0, x1, y1;  // exclusive ends
    // Widened before multiplying, so that large boxes do not overflow an int.
    long long Area() const { return static_cast<long long>(x1 - x0) * (y1 - y0); }
    Box Union(const Box& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    // Overlapping, or so near that one rectangle costs about what two would.
    bool Near(const Box& o) const {
        // A box ending at 100 and one starting at 108 are near; one starting at 109 is not.
        constexpr int kGap = 8;
        return x0 <= o.x1 + kGap && o.x0 <= x1 + kGap && y0 <= o.y1 + kGap && o.y0 <= y1 + kGap;
    }
};

// Joins boxes that are near each other until none are, then the pair whose union grows the
// least until there are few enough.
void Gather(std::vector<Box>& boxes, size_t most) {
    // Starts over after each join, since the larger box may now be near one already passed. Every
    // join removes a box, so this ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < boxes.size() && !joined; ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (boxes[i].Near(boxes[j])) {
                    boxes[i] = boxes[i].Union(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
    }
    while (boxes.size() > most) {
        size_t bi = 0, bj = 1;
        long long best = -1;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                // What the union covers beyond the two boxes: two of 10x10 with 20 pixels between
                // them join into 40x10, a growth of 400 - 200 = 200.
                const long long growth = boxes[i].Union(boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        boxes[bi] = boxes[bi].Union(boxes[bj]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

}  // namespace

std::vector<ClipRect> PresentGate::ChangedRegions(const DrawList& list) const {
    const std::vector<ClipRect> whole{{0, 0, list.width, list.height}};
    if (!_hasShown || !SameShapes(list, _shown)) return whole;
    std::vector<Box> boxes;
    // Goes by triangles rather than vertices, because one changed corner alters pixels across the
    // whole triangle.
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const size_t corners[3] = {size_t(list.indices[i]), size_t(list.indices[i + 1]), size_t(list.indices[i + 2])};
        bool same = true;
        // The indices are known to be equal here, so k names the same corner in both lists.
        for (size_t k : corners) same = same && SameVertex(list.vertices[k], _shown.vertices[k]);
        if (same) continue;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (size_t k : corners)
            for (const DrawVertex* v : {&list.vertices[k], &_shown.vertices[k]}) {
                x0 = std::min(x0, v->x);
                y0 = std::min(y0, v->y);
                x1 = std::max(x1, v->x);
                y1 = std::max(y1, v->y);
            }
        // Corners far off screen (or not numbers) make the whole screen the region.
        if (!(x0 > -1e6f && y0 > -1e6f && x1 < 1e6f && y1 < 1e6f)) return whole;
        // Rounded outwards with one pixel more, then cut to the screen: 10.2 to 20.6 becomes 9 to
        // 22. The range test above has to come first, as converting a float too large for an int
        // is undefined.
        const Box box{std::max(0, int(std::floor(x0)) - 1), std::max(0, int(std::floor(y0)) - 1),
                      std::min(list.width, int(std::ceil(x1)) + 1), std::min(list.height, int(std::ceil(y1)) + 1)};
        if (box.x1 <= box.x0 || box.y1 <= box.y0) continue;  // wholly off screen
        bool inside = false;
        // Joining early keeps the list short for Gather, which compares every pair. A box grown
        // here may come near another; Gather settles that.
        for (Box& b : boxes)
            if (b.Near(box)) {
                b = b.Union(box);
                inside = true;
                break;
            }
        if (!inside) boxes.push_back(box);
    }
    Gather(boxes, kMostRegions);
    std::vector<ClipRect> out;
    for (const Box& b : boxes) out.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
    return out;
}

bool PresentGate::ShouldPresent(const DrawList& list, bool playerActive, double secondsSinceShown) const {
    return ShouldPresent(Compare(list), playerActive, secondsSinceShown);
}

// A refused change is not lost: the copy stays as it was, so small moves add up against it until
// they grade as Slow. With kIdleRate at 12, a Slow change then waits until about 0.083 seconds
// after the last showing, unless the player is active.
bool PresentGate::ShouldPresent(Change change, bool playerActive, double secondsSinceShown) {
    switch (change) {
        case Change::None: return false;
        case Change::Slight: return playerActive;
        case Change::Slow: return playerActive || secondsSinceShown >= 1.0 / kIdleRate;
        case Change::Fast: return true;
    }
    return true;
}

void PresentGate::Presented(const DrawList& list) {
    // Assigned, not swapped: the drawer builds into its list again next frame.
    _shown.width = list.width;
    _shown.height = list.height;
    _shown.vertices.assign(list.vertices.begin(), list.vertices.end());
    _shown.indices.assign(list.indices.begin(), list.indices.end());
    _shown.batches.assign(list.batches.begin(), list.batches.end());
    _hasShown = true;
}

}  // namespace engine::draw
