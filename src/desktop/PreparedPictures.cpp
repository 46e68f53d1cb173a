/*
 * Keeps copies of picture regions already resampled to their size on screen and tinted, so that a
 * picture drawn the same way frame after frame needs that work once. Find looks a quad up and may
 * have Make build its copy; a result with no texture means there is none to use yet. EndFrame must
 * follow each frame's lookups, as it moves the frame count, renews the time budget and drops old
 * copies.
 */
#include "desktop/PreparedPictures.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "drawing/Resample.h"
#include "drawing/TextureStore.h"

namespace engine::sdl {

PreparedPictures::PreparedPictures(SDL_Renderer* renderer, uint32_t targetFormat)
    : _renderer(renderer), _format(targetFormat) {}

// The renderer must still exist here, because destroying it frees its textures too.
PreparedPictures::~PreparedPictures() {
    for (auto& [key, copy] : _copies)
        if (copy.prepared.texture) SDL_DestroyTexture(copy.prepared.texture);
}

size_t PreparedPictures::KeyHash::operator()(const Key& k) const {
    auto bits = [](float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    size_t h = static_cast<size_t>(k.texture) * 0x9E3779B97F4A7C15ull ^ k.version;
    for (uint32_t v : {bits(k.uLeft), bits(k.vTop), bits(k.uRight), bits(k.vBottom), static_cast<uint32_t>(k.width),
                       static_cast<uint32_t>(k.height), k.colour})
        h = (h ^ v) * 0x100000001B3ull;
    return h;
}

PreparedPictures::Prepared PreparedPictures::Find(int textureId, const draw::Texture& texture, const draw::AxisQuad& quad) {
    const uint32_t colour = uint32_t(quad.r) << 24 | uint32_t(quad.g) << 16 | uint32_t(quad.b) << 8 | quad.a;
    // The version is part of the key, so a changed texture misses its old copies, which then age
    // out.
    const Key key{textureId,   texture.version,  quad.uLeft,          quad.vTop, quad.uRight,
                  quad.vBottom, quad.PixelWidth(), quad.PixelHeight(), colour};
    if (key.width <= 0 || key.height <= 0) return {};
    auto [it, fresh] = _copies.try_emplace(key);
    Copy& copy = it->second;
    // A copy is made only for a quad that comes back: at frame 41 one last seen at 40 qualifies,
    // while one last seen at 39 has to wait for another sighting. Pictures that change size every
    // frame thus cost no resampling.
    const bool seenLastFrame = !fresh && copy.lastFrame >= _frame - 1;
    copy.lastFrame = _frame;
    // The budget is checked before making, so the last copy of a frame may overrun it. A failed
    // copy stays empty and is tried again.
    if (copy.prepared.texture || !seenLastFrame || _makingSeconds >= kMakingBudgetSeconds) return copy.prepared;
    const Uint64 start = SDL_GetPerformanceCounter();
    copy.prepared = Make(texture, key);
    _makingSeconds += double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    return copy.prepared;
}

PreparedPictures::Prepared PreparedPictures::Make(const draw::Texture& texture, const Key& key) {
    std::vector<uint8_t> rgba =
        draw::ResampleRegion(texture, key.uLeft, key.vTop, key.uRight, key.vBottom, key.width, key.height);
    SDL_Texture* t = SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_STATIC, key.width, key.height);
    if (!t) return {};
    // The tint as the triangles apply it: each channel times the colour's.
    const int tint[4] = {int(key.colour >> 24), int(key.colour >> 16 & 255), int(key.colour >> 8 & 255),
                         int(key.colour & 255)};
    bool opaque = true;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // Adding 127 rounds to the nearest value: 200 tinted by 128 gives 25727 / 255, which is
        // 100, and a tint of 255 changes nothing.
        for (size_t c = 0; c < 4; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * tint[c] + 127) / 255);
        opaque = opaque && rgba[i + 3] == 255;
    }
    // The buffer and the row length assume a target format of four bytes a pixel.
    std::vector<uint8_t> pixels(rgba.size());
    SDL_ConvertPixels(key.width, key.height, SDL_PIXELFORMAT_RGBA32, rgba.data(), key.width * 4, _format,
                      pixels.data(), key.width * 4);
    SDL_UpdateTexture(t, nullptr, pixels.data(), key.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return {t, opaque};
}

void PreparedPictures::EndFrame() {
    // Runs before the count moves on, so a copy used in this frame still counts as current.
    if (_frame % 30 == 0)
        std::erase_if(_copies, [this](auto& entry) {
            if (entry.second.lastFrame + kKeptFrames >= _frame) return false;
            if (entry.second.prepared.texture) SDL_DestroyTexture(entry.second.prepared.texture);
            return true;
        });
    ++_frame;
    _makingSeconds = 0;
}

}  // namespace engine::sdl
