/*
 * Render clears the target or a region of it, then walks the batches in list order, setting each
 * one's clip and fetching its texture, which is uploaded on the way if new or changed. Other
 * renderers get the batch's indices as they are. On the software renderer each batch is taken
 * apart: upright quads become boxes or copies, and the remaining triangles gather in
 * _splitVertices until FlushTriangles submits them. That buffer is shared by the software paths,
 * and flushing it at the right moment keeps the painting order.
 */
#include "desktop/SdlDrawListRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawing/AxisQuad.h"
#include "drawing/TextureStore.h"
#include "desktop/PreparedPictures.h"

namespace engine::sdl {

namespace {
// A format with alpha in the same byte order as the target, so copies blit straight on.
uint32_t CopyFormatFor(uint32_t target) {
    switch (target) {
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_BGR888: return SDL_PIXELFORMAT_ABGR8888;
        case SDL_PIXELFORMAT_RGBA8888:
        case SDL_PIXELFORMAT_RGBX8888: return SDL_PIXELFORMAT_RGBA8888;
        case SDL_PIXELFORMAT_BGRA8888:
        case SDL_PIXELFORMAT_BGRX8888: return SDL_PIXELFORMAT_BGRA8888;
        // Also taken for a target format of 0, the constructor's default.
        default: return SDL_PIXELFORMAT_ARGB8888;
    }
}
}  // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer, draw::TextureStore& textures, uint32_t targetFormat)
    : _renderer(renderer), _textures(textures) {
    SDL_RendererInfo info;
    // The flags are read only when the call succeeded; a renderer that cannot be queried is
    // treated as not software.
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // RenderSoftware uses _prepared without checking it, which holds because Render goes there
    // only when _software is set.
    if (_software) _prepared = std::make_unique<PreparedPictures>(renderer, CopyFormatFor(targetFormat));
}

namespace {

// Gives the same point whichever end comes first, which Split needs for edges shared by two
// triangles. Colours round half up: 10 and 13 give 12.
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
    // Each cut quarters the area. Half of a 1000 by 1000 quad has a doubled area of 1,000,000;
    // with a texture side of 1024 the product is 1.024e9, then 2.56e8, then 6.4e7, so two rounds
    // bring it below 1.0e8 and leave 16 pieces. The depth check ends the recursion after nine
    // rounds whatever the size.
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
    // The middle piece, made of the three midpoints; the other three each keep one original
    // corner.
    Split(ab, bc, ca, texSize, limit, out, depth + 1);
}

}  // namespace

// Here i is a position in the index list, not a vertex number. The pieces are appended to what
// _splitVertices already holds, so callers clear or flush it first.
void SdlDrawListRenderer::SplitInto(const draw::DrawList& list, uint32_t i, int texSize) {
    Split(list.vertices[static_cast<size_t>(list.indices[i])], list.vertices[static_cast<size_t>(list.indices[i + 1])],
          list.vertices[static_cast<size_t>(list.indices[i + 2])], texSize, kSoftwareTriangleLimit, _splitVertices);
}

void SdlDrawListRenderer::FlushTriangles(SDL_Texture* texture) {
    if (_splitVertices.empty()) return;
    _counts.triangles += static_cast<int>(_splitVertices.size() / 3);
    const draw::DrawVertex* v = _splitVertices.data();
    // The pieces are plain vertex triples, so no indices are passed. Position, colour and texture
    // coordinates are read in place from the vertex array, which relies on x and y, u and v, and
    // r, g, b and a lying next to each other in DrawVertex.
    SDL_RenderGeometryRaw(_renderer, texture, &v->x, sizeof(draw::DrawVertex), reinterpret_cast<const SDL_Color*>(&v->r),
                          sizeof(draw::DrawVertex), &v->u, sizeof(draw::DrawVertex),
                          static_cast<int>(_splitVertices.size()), nullptr, 0, 0);
    _splitVertices.clear();
}

void SdlDrawListRenderer::RenderSplit(const draw::DrawList& list, const draw::DrawBatch& batch, SDL_Texture* texture,
                                      int texSize) {
    _splitVertices.clear();
    // Stops before an incomplete triple at the end of the batch.
    for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) SplitInto(list, i, texSize);
    FlushTriangles(texture);
}

void SdlDrawListRenderer::RenderSoftware(const draw::DrawList& list, const draw::DrawBatch& batch,
                                         SDL_Texture* texture) {
    const draw::Texture& t = _textures.Get(batch.texture);
    const int texSize = std::max(t.width, t.height);
    const bool plain = batch.texture == draw::TextureStore::kWhite;
    const size_t end = batch.firstIndex + batch.indexCount;
    _splitVertices.clear();
    draw::AxisQuad q;
    for (uint32_t i = batch.firstIndex; i + 2 < end; i += 3) {
        // A quad takes up this triangle and the next, six indices in all; anything else is cut up
        // as a single triangle.
        if (!draw::FindAxisQuad(list, i, end, q)) {
            SplitInto(list, i, texSize);
            continue;
        }
        // Plain white needs no picture, as its colour alone fills the box.
        const PreparedPictures::Prepared copy = plain ? PreparedPictures::Prepared{} : _prepared->Find(batch.texture, t, q);
        if (!plain && !copy.texture) {
            // Not ready at this size yet (or changing size): as triangles this frame.
            SplitInto(list, i, texSize);
            // The second half of the quad must go along with the first, since the step below jumps
            // over it.
            SplitInto(list, i + 3, texSize);
            i += 3;
            continue;
        }
        // Earlier triangles lie under this quad: they go first.
        FlushTriangles(texture);
        const SDL_Rect dst{q.x0, q.y0, q.PixelWidth(), q.PixelHeight()};
        if (plain) {
            // A fully opaque box replaces what is under it, so blending would only cost time.
            SDL_SetRenderDrawBlendMode(_renderer, q.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(_renderer, q.r, q.g, q.b, q.a);
            SDL_RenderFillRect(_renderer, &dst);
            ++_counts.boxes;
        } else {
            // The copy carries its tint, so it blends without SDL's slower tinting blits;
            // something wholly opaque covers what is under it: a plain copy, no blending.
            SDL_SetTextureBlendMode(copy.texture, copy.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(_renderer, copy.texture, nullptr, &dst);
            ++_counts.copies;
        }
        // Together with the loop's own step this passes both triangles of the quad.
        i += 3;
    }
    // Triangles after the last box or copy are still waiting here.
    FlushTriangles(texture);
}

SdlDrawListRenderer::~SdlDrawListRenderer() {
    // The textures belong to the SDL renderer too, so it must still exist when this runs.
    for (Uploaded& u : _uploaded)
        if (u.texture) SDL_DestroyTexture(u.texture);
}

SDL_Texture* SdlDrawListRenderer::TextureFor(int id) {
    if (id < 0 || id >= _textures.Count()) return nullptr;
    // Slots are indexed by texture id. Growing may move them, so the reference is taken only
    // afterwards.
    if (static_cast<int>(_uploaded.size()) <= id) _uploaded.resize(static_cast<size_t>(id) + 1);
    Uploaded& u = _uploaded[static_cast<size_t>(id)];
    const draw::Texture& t = _textures.Get(id);
    if (u.texture && u.version == t.version) return u.texture;
    if (!u.texture) {
        u.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        if (!u.texture) {
            // Reported once per renderer object, as a failed texture is tried again whenever it is
            // asked for.
            if (!_reportedFailure) std::fprintf(stderr, "lexideck: cannot make a texture: %s\n", SDL_GetError());
            _reportedFailure = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
    }
    // The row length is in bytes, four per pixel: a texture 100 wide has rows of 400.
    SDL_UpdateTexture(u.texture, nullptr, t.rgba.data(), t.width * 4);
    u.version = t.version;
    return u.texture;
}

void SdlDrawListRenderer::UploadAll() {
    for (int id = 0; id < _textures.Count(); ++id) TextureFor(id);
}

bool SdlDrawListRenderer::TexturesChanged() const {
    // Besides answering early, this keeps the loop below from reading past the end of _uploaded.
    if (static_cast<int>(_uploaded.size()) < _textures.Count()) return true;
    for (int id = 0; id < _textures.Count(); ++id) {
        const Uploaded& u = _uploaded[static_cast<size_t>(id)];
        // A texture that could not be made counts as changed too, until making it succeeds.
        if (!u.texture || u.version != _textures.Get(id).version) return true;
    }
    return false;
}

namespace {
// Works on the right and bottom edges rather than sizes: 100 by 100 at (0, 0) and the same at (60,
// 80) share 40 by 20 at (60, 80). Rectangles that merely touch share nothing.
draw::ClipRect Intersect(const draw::ClipRect& a, const draw::ClipRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? draw::ClipRect{x0, y0, x1 - x0, y1 - y0} : draw::ClipRect{};
}
}  // namespace

void SdlDrawListRenderer::Render(const draw::DrawList& list, Color clear, const draw::ClipRect* region) {
    _counts = {};
    // Channels from 0 to 1 become bytes by cutting off the fraction, so 0.5 gives 127.
    const Uint8 r = Uint8(clear.r * 255), g = Uint8(clear.g * 255), b = Uint8(clear.b * 255);
    SDL_SetRenderDrawColor(_renderer, r, g, b, 255);
    if (region) {
        // Clearing ignores the clip rectangle: the region is filled instead, replacing what
        // was there.
        const SDL_Rect area{region->x, region->y, region->w, region->h};
        SDL_RenderSetClipRect(_renderer, &area);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(_renderer, &area);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderClear(_renderer);
    }
    if (list.vertices.empty()) return;
    const draw::DrawVertex* v = list.vertices.data();
    for (const draw::DrawBatch& batch : list.batches) {
        if (batch.indexCount == 0) continue;
        const draw::ClipRect c = region ? Intersect(batch.clip, *region) : batch.clip;
        if (c.w <= 0 || c.h <= 0) continue;  // nothing of the batch falls in the region
        // A clip that covers the whole list is dropped altogether. With a region that must not
        // happen, or drawing would spill outside it.
        bool whole = !region && c.x <= 0 && c.y <= 0 && c.x + c.w >= list.width && c.y + c.h >= list.height;
        SDL_Rect clip{c.x, c.y, c.w, c.h};
        SDL_RenderSetClipRect(_renderer, whole ? nullptr : &clip);
        SDL_Texture* texture = TextureFor(batch.texture);
        if (_software && !_trianglesOnly) {
            RenderSoftware(list, batch, texture);
            continue;
        }
        // Reached on the software renderer when only triangles are wanted; they still have to be
        // cut to stay under its limit.
        if (_software) {
            const draw::Texture& t = _textures.Get(batch.texture);
            RenderSplit(list, batch, texture, std::max(t.width, t.height));
            continue;
        }
        const int* indices = list.indices.data() + batch.firstIndex;
        int count = static_cast<int>(batch.indexCount);
        if (region) {
            // Each draw costs a software rasteriser far more than the pixels of a small
            // region: only triangles that reach into it are drawn, and batches with none not at all.
            draw::TrianglesReaching(list, batch, c, _regionIndices);
            if (_regionIndices.empty()) continue;
            indices = _regionIndices.data();
            count = static_cast<int>(_regionIndices.size());
        }
        // The indices count from the start of the list's vertices, so the whole vertex array is
        // passed for each batch.
        SDL_RenderGeometryRaw(_renderer, texture, &v->x, sizeof(draw::DrawVertex),
                              reinterpret_cast<const SDL_Color*>(&v->r), sizeof(draw::DrawVertex), &v->u,
                              sizeof(draw::DrawVertex), static_cast<int>(list.vertices.size()), indices, count,
                              sizeof(int));
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Ages the prepared copies by one frame, after the batches have marked the ones they used.
    if (_prepared) _prepared->EndFrame();
}

}  // namespace engine::sdl
