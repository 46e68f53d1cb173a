#pragma once
#include <algorithm>
#include <string>

#include "engine/Object.h"

// The screen box that objects cover, for tests of what may not overlap what.
struct ScreenBox {
    std::string what;
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    void Add(const engine::Object& o) {
        for (engine::Vec2 c : o.rect().WorldCorners()) {
            left = std::min(left, c.x), right = std::max(right, c.x);
            bottom = std::min(bottom, c.y), top = std::max(top, c.y);
        }
    }
    bool Overlaps(const ScreenBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    std::string Describe() const {
        return what + " " + std::to_string(left) + ".." + std::to_string(right) + " x " + std::to_string(bottom) +
               ".." + std::to_string(top);
    }
};
