/*
 * Decides whether a newly built draw list differs enough from the last shown one to be worth
 * presenting, and which part of the screen changed. Compare grades the difference, ShouldPresent
 * weighs that grade against player activity and elapsed time, and Presented stores a copy as the
 * baseline for later calls. Presented belongs after a list that was really shown, since both
 * comparisons measure against that copy.
 */
#include "platform/draw/PresentGate.h"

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

// When this holds, vertex i of one list pairs with vertex i of the other, so callers may walk both
// vertex arrays with one index.
bool SameShapes(const DrawList& a, const DrawList& b) {
    return a.width == b.width && a.height == b.height && a.vertices.size() == b.vertices.size() &&
           a.indices == b.indices && SameBatches(a, b);
}

// The largest change in a single channel, not the sum: (10, 20, 30, 255) against (12, 20, 25, 255)
// gives 5.
int ColourStep(const DrawVertex& a, const DrawVertex& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g && a.b == b.b &&
           a.a == b.a;
}

// Expects two vertices that differ, so the lowest answer is Slight, not None. The fast limits are
// tested before the idle ones, because a change that passes both must get the higher grade.
PresentGate::Change ChangeOf(const DrawVertex& a, const DrawVertex& b) {
    if (std::fabs(a.u - b.u) > PresentGate::kIdleTexel || std::fabs(a.v - b.v) > PresentGate::kIdleTexel)
        return PresentGate::Change::Fast;
    float moved = std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
    int step = ColourStep(a, b);
    if (moved >= PresentGate::kFastPixels || step >= PresentGate::kFastColourStep) return PresentGate::Change::Fast;
    if (moved >= PresentGate::kIdlePixels || step >= PresentGate::kIdleColourStep) return PresentGate::Change::Slow;
    return PresentGate::Change::Slight;
}

}  // namespace

PresentGate::Change PresentGate::Compare(const DrawList& list) const {
    if (!_hasShown || !SameShapes(list, _shown)) return Change::Fast;
    Change change = Change::None;
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& now = list.vertices[i];
        const DrawVertex& then = _shown.vertices[i];
        if (SameVertex(now, then)) continue;
        // Taking the maximum needs the enumerators to be declared in rising order: None, Slight,
        // Slow, Fast.
        change = std::max(change, ChangeOf(now, then));
        if (change == Change::Fast) break;
    }
    return change;
}

ClipRect PresentGate::ChangedRegion(const DrawList& list) const {
    const ClipRect whole{0, 0, list.width, list.height};
    if (!_hasShown || !SameShapes(list, _shown)) return whole;
    // The bounds start inside out, so x1 stays below x0 if no triangle differs, and the region
    // comes back empty.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    auto include = [&](const DrawVertex& v) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    };
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const size_t corners[3] = {size_t(list.indices[i]), size_t(list.indices[i + 1]), size_t(list.indices[i + 2])};
        bool same = true;
        for (size_t k : corners) same = same && SameVertex(list.vertices[k], _shown.vertices[k]);
        if (same) continue;
        for (size_t k : corners) {
            // Old and new corners both count: the place a shape has left must be redrawn as well
            // as the place it moved to.
            include(list.vertices[k]);
            include(_shown.vertices[k]);
        }
    }
    if (x1 < x0) return {};
    // Corners far off screen (or not numbers) make the whole screen the region.
    if (!(x0 > -1e6f && y0 > -1e6f && x1 < 1e6f && y1 < 1e6f)) return whole;
    // Rounds outward and adds a pixel on each side, then cuts to the screen: x from 10.4 to 20.2
    // gives left 9 and right 22, a width of 13.
    const int left = std::max(0, int(std::floor(x0)) - 1), top = std::max(0, int(std::floor(y0)) - 1);
    const int right = std::min(list.width, int(std::ceil(x1)) + 1), bottom = std::min(list.height, int(std::ceil(y1)) + 1);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

bool PresentGate::ShouldPresent(const DrawList& list, bool playerActive, double secondsSinceShown) const {
    switch (Compare(list)) {
        case Change::None: return false;
        // A skipped change is not lost: until Presented runs, the next list is compared with the
        // same old picture, so small steps add up to a higher grade.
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
