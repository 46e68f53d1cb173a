/*
 * Draws the batches in list order, so later ones cover earlier ones. TextureFor keeps one SDL
 * texture per store id and refreshes its pixels when the version differs. An accelerated renderer
 * gets the list's own vertices and indices, while the software one goes through RenderSplit, which
 * first cuts large triangles into a separate vertex array. The SDL textures belong to the renderer
 * passed in, so this object has to be destroyed before that renderer.
 */
#include "platform/sdl/SdlDrawListRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/draw/TextureStore.h"

namespace engine::sdl {

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer, draw::TextureStore& textures)
    : _renderer(renderer), _textures(textures) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

namespace {

// The result is the same for (a, b) and (b, a), which lets triangles on either side of an edge
// agree on its midpoint. Colours are added as int to avoid overflow and halves round up: 10 and 13
// give 12.
draw::DrawVertex Midpoint(const draw::DrawVertex& a, const draw::DrawVertex& b) {
    auto mix = [](uint8_t p, uint8_t q) { return uint8_t((int(p) + int(q) + 1) / 2); };
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.u + b.u) / 2, (a.v + b.v) / 2,
            mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// Cuts the triangle into four at its edge midpoints until each piece is small enough. Both
// halves of a quad have the same area, so they are cut alike and their shared edge gets the
// same points on either side: no cracks along the diagonal.
void Split(const draw::DrawVertex& a, const draw::DrawVertex& b, const draw::DrawVertex& c, double texSize,
           double limit, std::vector<draw::DrawVertex>& out, int depth = 0) {
    double twiceArea = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    // Each cut quarters the area. Half of a 1080 x 1920 quad with a 2048 texel texture gives about
    // 4.2e9, so a limit of 1.0e8 takes three cuts, or 64 pieces. The depth test ends the recursion
    // even if the area is not a number.
    if (twiceArea * texSize <= limit || depth > 8) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
        return;
    }
    draw::DrawVertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    Split(a, ab, ca, texSize, limit, out, depth + 1);
    Split(ab, b, bc, texSize, limit, out, depth + 1);
    Split(ca, bc, c, texSize, limit, out, depth + 1);
    Split(ab, bc, ca, texSize, limit, out, depth + 1);
}

}  // namespace

void SdlDrawListRenderer::RenderSplit(const draw::DrawList& list, const draw::DrawBatch& batch, SDL_Texture* texture,
                                      int texSize) {
    // Clearing keeps the capacity, so later batches can reuse the memory.
    _splitVertices.clear();
    for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3)
        Split(list.vertices[list.indices[i]], list.vertices[list.indices[i + 1]], list.vertices[list.indices[i + 2]],
              texSize, kSoftwareTriangleLimit, _splitVertices);
    const draw::DrawVertex* v = _splitVertices.data();
    // SDL reads x and y, u and v, and the four colour bytes as neighbours from these addresses, so
    // their order inside DrawVertex must not change. No indices are passed: each three vertices in
    // a row form a triangle.
    SDL_RenderGeometryRaw(_renderer, texture, &v->x, sizeof(draw::DrawVertex), reinterpret_cast<const SDL_Color*>(&v->r),
                          sizeof(draw::DrawVertex), &v->u, sizeof(draw::DrawVertex),
                          static_cast<int>(_splitVertices.size()), nullptr, 0, 0);
}

SdlDrawListRenderer::~SdlDrawListRenderer() {
    for (Uploaded& u : _uploaded)
        if (u.texture) SDL_DestroyTexture(u.texture);
}

SDL_Texture* SdlDrawListRenderer::TextureFor(int id) {
    if (id < 0 || id >= _textures.Count()) return nullptr;
    // Growing the vector moves its elements, so this must come before the reference below is
    // taken.
    if (static_cast<int>(_uploaded.size()) <= id) _uploaded.resize(static_cast<size_t>(id) + 1);
    Uploaded& u = _uploaded[static_cast<size_t>(id)];
    const draw::Texture& t = _textures.Get(id);
    if (u.texture && u.version == t.version) return u.texture;
    // On a version change the existing texture is kept and only its pixels are replaced, so a
    // picture has to keep its size under the same id.
    if (!u.texture) {
        u.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        if (!u.texture) {
            if (!_reportedFailure) std::fprintf(stderr, "lexideck: cannot make a texture: %s\n", SDL_GetError());
            // Reported once per renderer object, though creation is tried again on the next call
            // because the slot stays empty.
            _reportedFailure = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(u.texture, nullptr, t.rgba.data(), t.width * 4);
    u.version = t.version;
    return u.texture;
}

void SdlDrawListRenderer::Render(const draw::DrawList& list, Color clear) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, Uint8(clear.r * 255), Uint8(clear.g * 255), Uint8(clear.b * 255), 255);
    SDL_RenderClear(_renderer);
    // An empty list leaves just the clear colour, and there would be no first vertex to point at
    // below.
    if (list.vertices.empty()) return;
    const draw::DrawVertex* v = list.vertices.data();
    for (const draw::DrawBatch& b : list.batches) {
        if (b.indexCount == 0) continue;
        // A clip that covers the whole screen is switched off instead of set.
        bool whole = b.clip.x <= 0 && b.clip.y <= 0 && b.clip.x + b.clip.w >= list.width && b.clip.y + b.clip.h >= list.height;
        SDL_Rect clip{b.clip.x, b.clip.y, b.clip.w, b.clip.h};
        SDL_RenderSetClipRect(_renderer, whole ? nullptr : &clip);
        SDL_Texture* texture = TextureFor(b.texture);
        if (_software) {
            const draw::Texture& t = _textures.Get(b.texture);
            RenderSplit(list, b, texture, std::max(t.width, t.height));
            continue;
        }
        // Indices count from the start of the whole vertex array, so each batch passes all the
        // vertices and shifts only the index pointer.
        SDL_RenderGeometryRaw(_renderer, texture, &v->x, sizeof(draw::DrawVertex),
                              reinterpret_cast<const SDL_Color*>(&v->r), sizeof(draw::DrawVertex), &v->u,
                              sizeof(draw::DrawVertex), static_cast<int>(list.vertices.size()),
                              list.indices.data() + b.firstIndex, static_cast<int>(b.indexCount), sizeof(int));
    }
    // Leaves no clip behind that would cut whatever is drawn next on this renderer.
    SDL_RenderSetClipRect(_renderer, nullptr);
}

}  // namespace engine::sdl
