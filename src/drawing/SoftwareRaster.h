#pragma once
#include <cstdint>
#include <vector>

#include "drawing/DrawList.h"

namespace engine::draw {

class TextureStore;

// An RGBA picture in memory, rows top to bottom.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    Bitmap() = default;
    Bitmap(int w, int h, uint32_t rgbaFill = 0x000000FF);
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Draws a draw list into a bitmap the way a GPU back end would: a pixel belongs to a
// triangle when its centre does (shared edges go to exactly one side), the nearest texel
// is taken, and colours blend over what is there with straight alpha. For places with
// no graphics device, and for checking what a frame draws.
void Rasterize(const DrawList& list, const TextureStore& textures, Bitmap& target);

}  // namespace engine::draw
