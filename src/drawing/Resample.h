#pragma once
#include <cstdint>
#include <vector>

#include "drawing/TextureStore.h"

namespace engine::draw {

// A region of a texture (texture coordinates at its left, top, right and bottom edges; a
// reversed pair mirrors it) made into a picture of exactly width x height pixels: each
// pixel averages the texels under it, filtered between texels, never reading past the
// region's own texels. For back ends that copy pixels one to one.
std::vector<uint8_t> ResampleRegion(const Texture& source, float uLeft, float vTop, float uRight, float vBottom,
                                    int width, int height);

}  // namespace engine::draw
